/*
 * Shows the hamster of the current page and answers taps on it. The pictures are built by the
 * first update in a registered state, which also decides whether the kind can be tapped. From then
 * on a tap passes the checks in touchEndInfo, startMove runs a random bounce, and endMove may pay
 * the bonus. busy_ is held from startMove to endMove, so taps during a bounce are dropped.
 */
#include "grow/GrowHamster.h"

#include "base/ChildByTag.h"
#include "data/GrowTag.h"
#include "data/HamsterDataAccessor.h"
#include "data/SoundData.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "grow/GrowHamsterMove.h"
#include "grow/GrowPage.h"
#include "grow/StarPoint.h"
#include "lib/SingletonGameState.h"
#include "lib/Sound.h"

#include <cstdlib>

namespace grow {

using data::State;

namespace {

// lrand48 gives 0 to 2^31 - 1, so the result is at least 0 and below 1. An exact 1 would let the
// tap handler draw kind 5, one past the last bounce.
double random01() {
    return static_cast<double>(lrand48()) / 2147483648.0;
}

} // namespace

GrowHamster* GrowHamster::create() {
    return engine::createAutoreleased<GrowHamster>();
}

bool GrowHamster::init() {
    if (!TouchArea::init()) {
        return false;
    }
    initTag(data::GrowTag::GROW_CLASS_HAMSTER);
    addEnableState(State::FLOW_GROW_LOAD);
    addEnableState(State::FLOW_GROW_START);
    setTouchPos(engine::Vec2(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f + 50));
    move_ = GrowHamsterMove::create();
    if (move_ != nullptr) {
        addChild(move_);
    }
    schedule(&GrowHamster::updateGame);
    return true;
}

// Builds the pictures once; left scheduled, it would add a new pair of sprites on each call.
void GrowHamster::updateGame(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    createHamster();
    unschedule(&GrowHamster::updateGame);
}

// The open state is read once here and not refreshed; turning the page rebuilds the whole screen,
// and with it this actor.
void GrowHamster::createHamster() {
    const int kind = GrowPage::current();
    const std::string stem = data::HamsterDataAccessor::getHamsterImage(kind);
    touchable_ = GrowPage::isOpen(kind);
    // A closed kind still uses its own stem here, giving each its own silhouette, while the plate
    // below shares one "none" picture among closed kinds.
    hamster_ = engine::Sprite::create("chara_" + stem + (touchable_ ? ".png" : "_none.png"));
    if (hamster_ != nullptr) {
        addChild(hamster_, State::VIEW_BACK);
        engine::Size size = hamster_->getContentSize();
        // Measured on the picture at rest, so a bounce does not change the touch area. A 200 by
        // 300 picture at scale 1 answers within 120 by 180.
        setTouchSize(engine::Size(size.width * hamster_->getScaleX() * TOUCH_RATE,
                                  size.height * hamster_->getScaleY() * TOUCH_RATE));
    }
    // The frames must be in the cache before the plate can be created by frame name.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("prof_hamster.plist",
                                                                 "prof_hamster.png");
    profile_ =
        engine::Sprite::createWithSpriteFrameName("prof_" + (touchable_ ? stem : "none") + ".png");
    if (profile_ != nullptr) {
        profile_->setPosition(0, 335);
        profile_->setScale(PROFILE_SCALE);
        addChild(profile_, State::VIEW_BACK);
    }
}

void GrowHamster::touchEndInfo(engine::Vec2 p, int touchId) {
    // Just these two states accept taps, so the hamster does not react while the level-up banner
    // holds the screen.
    const int state = getState()->state();
    if ((state != State::FLOW_GROW_LOAD && state != State::FLOW_GROW_START) || busy_ ||
        !touchable_ || hamster_ == nullptr || !isTouchArea(p)) {
        return;
    }
    // The cast cuts the fraction off: 0.73 * 5 = 3.65 gives kind 3, and the range is 0 to 4.
    startMove(static_cast<int>(random01() * GrowHamsterMove::ACTION_KIND_NUM));
}

void GrowHamster::startMove(int kind) {
    if (hamster_ == nullptr) {
        return;
    }
    lib::Sound::playSound(data::SoundData::SOUND_FOOD_PUYON);
    // A direct call during a bounce drops the old sequence together with its endMove, so the
    // interrupted bounce cannot pay a bonus.
    hamster_->stopAllActions();
    busy_ = true;
    hamster_->runAction(
        engine::Sequence::create(GrowHamsterMove::createMove(kind, hamster_->getScaleX()),
                                 engine::CallFunc::create([this] { endMove(); })));
}

// One bounce in ten pays on average. busy_ is cleared even when the point label is not found,
// otherwise the hamster would ignore later taps.
void GrowHamster::endMove() {
    if (random01() < BONUS_RATE) {
        if (auto* point = childByTag<StarPoint>(getScene(), data::GrowTag::GROW_CLASS_LABEL_STAR)) {
            point->updateInfo(GrowPage::level(GrowPage::current()));
        }
    }
    busy_ = false;
}

} // namespace grow
