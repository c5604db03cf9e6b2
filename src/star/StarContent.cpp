/*
 * Shows the star being grown, scales it to the stored size and swings it on touch. The picture
 * cannot be made in init, since the star may not be chosen yet; updateGame polls for the choice,
 * makes the sprite once and then stops itself. From there growStar changes the size, and applySize
 * brings picture and touch area into line with size_. The saved size is the master value and size_
 * a copy read back from it.
 */
#include "star/StarContent.h"

#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/StarDataAccessor.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "star/StarNextGrowSelect.h"

#include <string>

namespace star {

using data::DataKey;
using data::State;

namespace {

constexpr const char* kStarSheet = "star_content.plist";
// Swing height per unit of size.
constexpr float kSwingPerSize = 10.0f;

} // namespace

StarContent* StarContent::create() {
    return engine::createAutoreleased<StarContent>();
}

bool StarContent::init() {
    if (!TouchArea::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_CONTENT);
    addEnableState(State::FLOW_STAR_START);
    size_ = data::StarDataAccessor::readStarSize();
    setTouchPos(engine::Vec2(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f));
    schedule(&StarContent::updateGame);
    return true;
}

void StarContent::createStar(int star) {
    // A star chosen just now starts at the first size.
    size_ = data::StarDataAccessor::readStarSize();
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kStarSheet);
    sprite_ = engine::Sprite::createWithSpriteFrameName("star_" + std::to_string(star) + ".png");
    // Without a picture sprite_ stays null, and both applySize and touchBeginInfo then do nothing.
    if (sprite_ == nullptr) {
        return;
    }
    addChild(sprite_);
    applySize();
}

void StarContent::applySize() {
    if (sprite_ == nullptr) {
        return;
    }
    sprite_->setScale(size_ * IMAGE_SCALE);
    const engine::Size shown = sprite_->getContentSize();
    // The content size does not include the sprite's scale, so the scale is multiplied in here. A
    // picture 128 wide at size 1 gives 128 * 1.09375 + 50 = 190.
    setTouchSize(engine::Size(shown.width * IMAGE_SCALE * size_ + TOUCH_MARGIN,
                              shown.height * IMAGE_SCALE * size_ + TOUCH_MARGIN));
}

void StarContent::growStar() {
    // From the repaired size: a NaN would pass the writer's clamp and be stored again.
    const float grown = data::StarDataAccessor::readStarSize() + data::GameConstData::STAR_SCALE;
    writeFloatData(DataKey::DATAKEY_FLOAT_SIZE_STAR, grown);
    // Read back rather than taken from grown, because the writer may have held the value to its
    // maximum.
    size_ = data::StarDataAccessor::readStarSize();
    applySize();
}

void StarContent::touchBeginInfo(engine::Vec2 p, int touchId) {
    // A touch during a swing is dropped, so swings do not pile up.
    if (sprite_ == nullptr || swing_ || !isStateRegister() || !isTouchArea(p)) {
        return;
    }
    swingStar();
}

void StarContent::swingStar() {
    swing_ = true;
    // At size 1 a is 10. The moves a, -2a, 2a, -2a and a add up to 0, so after 0.8 seconds the
    // sprite is back where it started, and only then does the last step allow another swing.
    const float a = size_ * kSwingPerSize;
    sprite_->runAction(
        engine::Sequence::create({engine::MoveBy::create(0.1f, engine::Vec2(0, a)),
                                  engine::MoveBy::create(0.2f, engine::Vec2(0, -2 * a)),
                                  engine::MoveBy::create(0.2f, engine::Vec2(0, 2 * a)),
                                  engine::MoveBy::create(0.2f, engine::Vec2(0, -2 * a)),
                                  engine::MoveBy::create(0.1f, engine::Vec2(0, a)),
                                  engine::CallFunc::create([this] { swing_ = false; })}));
}

void StarContent::updateGame(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    const int star = StarNextGrowSelect::readGrowStar();
    if (star == data::CommonConstData::INIT_VALUE_INT) {
        return;
    }
    // Stopped before the star is made; left running, it would add another sprite every frame.
    unschedule(&StarContent::updateGame);
    createStar(star);
}

} // namespace star
