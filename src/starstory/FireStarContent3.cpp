/*
 * Brings the star up into the middle of the screen and then hands over to the sparkles. init
 * builds one timed sequence that ends in endMove, which swaps the line sparkles for the circle
 * sparkles and finishes the confirm others can wait for. The sequence runs on the star, or on the
 * actor when there is no picture, so endMove is reached either way.
 */
#include "starstory/FireStarContent3.h"

#include "base/ChildByTag.h"
#include "data/SoundData.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "lib/Sound.h"
#include "starstory/StarFireCircleShineEffect3Factory.h"
#include "starstory/StarFireLineShineEffect3Factory.h"
#include "starstory/StarStoryStarSprite.h"

namespace starstory3 {

using data::StarStoryTag;

FireStarContent3* FireStarContent3::create() {
    return engine::createAutoreleased<FireStarContent3>();
}

bool FireStarContent3::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(StarStoryTag::STARSTORY3_CLASS_CONTENT_FIRE);
    addEnableState(data::State::FLOW_STARSTORY3_START);
    // Added before the sequence is started, because endMove finishes this same confirm.
    addConfirm(CONFIRM_END_MOVE);
    const float x = getDisplayWidth() * 0.5f;
    star_ = starstory::createGrowStarSprite();
    auto playFire =
        engine::CallFunc::create([] { lib::Sound::playSound(data::SoundData::SOUND_FIRE); });
    auto end = engine::CallFunc::create([this] { endMove(); });
    // Keeps the timing of the version with a picture: the extra 0.15 s stands for the two bounce
    // moves of 0.1 and 0.05 s, so endMove comes after 2.65 s in both cases.
    if (star_ == nullptr) {
        runAction(engine::Sequence::create({engine::DelayTime::create(WAIT_SEC), playFire,
                                            engine::DelayTime::create(RISE_SEC + 0.15f), end}));
        return true;
    }
    star_->setPosition(x, getDisplayStartHeight() - 200);
    addChild(star_);
    // The rise stops 10 above the centre, the bounce drops 20 and climbs 10, so the star rests
    // exactly on the centre, the same point getStarPosition falls back to. Change these offsets
    // together.
    star_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(WAIT_SEC), playFire,
         engine::EaseOut::create(
             engine::MoveTo::create(RISE_SEC, engine::Vec2(x, getDisplayHeight() * 0.5f + 10)),
             RISE_EASE_RATE),
         engine::MoveBy::create(0.1f, engine::Vec2(0, -20)),
         engine::MoveBy::create(0.05f, engine::Vec2(0, 10)), end}));
    return true;
}

// With a picture this is the current position, so it follows the star during the rise and the
// bounce.
engine::Vec2 FireStarContent3::getStarPosition() const {
    if (star_ != nullptr) {
        return star_->getPosition();
    }
    return engine::Vec2(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
}

void FireStarContent3::endMove() {
    lib::Sound::playSound(data::SoundData::SOUND_FIRE3_END);
    engine::Node* scene = getScene();
    // Either factory may be absent from the scene; its step is then skipped and the confirm below
    // is still finished.
    if (auto* line = childByTag<StarFireLineShineEffect3Factory>(
            scene, StarStoryTag::STARSTORY3_CLASS_EFFECT_SHINE_FIRELINE)) {
        line->endAction();
    }
    if (auto* circle = childByTag<StarFireCircleShineEffect3Factory>(
            scene, StarStoryTag::STARSTORY3_CLASS_EFFECT_SHINE_FIRECIRCLE)) {
        circle->startAction();
    }
    // Comes last, so whoever waits for the confirm finds the sparkles already switched.
    finishConfirm(CONFIRM_END_MOVE);
}

} // namespace starstory3
