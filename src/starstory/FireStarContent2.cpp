/*
 * Starts the whole scene from init, with no update method: the star's flight runs on the star, and
 * a separate timer on the actor leads to the next scene. The two are tied only by FLY_SEC, which
 * both use, so a change to the flight's length moves the scene change with it.
 */
#include "starstory/FireStarContent2.h"

#include "data/ChangeSceneData.h"
#include "data/SoundData.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "lib/SingletonChangeScene.h"
#include "lib/Sound.h"
#include "starstory/StarStoryStarSprite.h"

namespace starstory2 {

FireStarContent2* FireStarContent2::create() {
    return engine::createAutoreleased<FireStarContent2>();
}

bool FireStarContent2::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY2_CLASS_CONTENT_FIRE);
    addEnableState(data::State::FLOW_STARSTORY2_START);
    lib::Sound::playSound(data::SoundData::SOUND_FIRE);
    const float width = getDisplayWidth();
    star_ = starstory::createGrowStarSprite();
    if (star_ != nullptr) {
        star_->setPosition(width * 0.5f, getDisplayHeight() * 0.5f - 200);
        // Starts at nothing, 200 below the centre, so the star seems to come from far away.
        star_->setScale(0);
        addChild(star_);
        // Growth and flight run together. Only the flight is eased: at half time the star has half
        // its size but, with rate 3, just 0.5 cubed, or an eighth, of its way.
        star_->runAction(engine::Spawn::create(
            engine::ScaleTo::create(FLY_SEC, starstory::STAR_STORY_SCALE),
            engine::EaseIn::create(
                engine::MoveTo::create(FLY_SEC,
                                       engine::Vec2(width * 0.5f, getDisplayEndHeight() + 300)),
                FLY_EASE_RATE)));
    }
    // Timed on the actor, so the story goes on even without a star picture.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(FLY_SEC + AFTER_FLY_SEC), engine::CallFunc::create([] {
            // Reached after 2.7 + 1.0 = 3.7 s, one second after the flight ends.
            lib::SingletonChangeScene::getInstance()->changeScene(
                data::ChangeSceneData::SCENE_STARSTORY3, CHANGE_SCENE_SEC);
        })));
    return true;
}

} // namespace starstory2
