/*
 * Draws the trail behind the launched star and ends story 1. While following_ is set, updateGame
 * turns the star's height above the screen centre into the bar's fill. When the bar is full,
 * execute stops the following, reports the line as complete and starts the fade; endLine then
 * reports the fade and changes the scene. Both confirms are registered in init, and other actors
 * can wait on them.
 */
#include "starstory/StarFireEffectLine.h"

#include "base/ChildByTag.h"
#include "data/ChangeSceneData.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "lib/SingletonChangeScene.h"
#include "starstory/FireStarContent.h"

#include <algorithm>

namespace starstory {

StarFireEffectLine* StarFireEffectLine::create() {
    return engine::createAutoreleased<StarFireEffectLine>();
}

bool StarFireEffectLine::init() {
    if (!BaseTimeBar::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY_CLASS_EFFECT_LINE);
    addEnableState(data::State::FLOW_STARSTORY_START);
    addConfirm(CONFIRM_LINE_END);
    addConfirm(CONFIRM_FADE_END);
    createTimeBar("effect_star_fireline.png", TRAIL_MAX);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f + 200);
    setFrontPosition(engine::Vec2(0, 0));
    // The bar fills from its left edge; turned a quarter anticlockwise it grows upwards. The
    // bar turns, not the actor: a layer would turn about the middle of the screen.
    if (engine::Node* bar = getTimeBar()) {
        bar->setRotation(-90);
    }
    setBarPercent(0);
    // Registers the fill level at which execute is to be called.
    addArrivalPercent(100);
    schedule(&StarFireEffectLine::updateGame);
    return true;
}

void StarFireEffectLine::updateGame(float seconds) {
    if (!isStateRegister() || !following_) {
        return;
    }
    // Looked up again on each frame, so the trail does not depend on the order in which the actors
    // are created.
    auto* fire =
        childByTag<FireStarContent>(getScene(), data::StarStoryTag::STARSTORY_CLASS_CONTENT_FIRE);
    if (fire == nullptr) {
        return;
    }
    // Without a star picture the trail still runs once the star would have been launched, so
    // the story cannot stall.
    float risen = 0;
    if (fire->getStar() != nullptr) {
        risen = fire->getStar()->getPositionY() - getDisplayHeight() * 0.5f;
    } else if (fire->isLaunched()) {
        risen = TRAIL_MAX;
    }
    // A star 290 above the centre gives 290 of 580, a half-full bar. The clamp keeps a star below
    // the centre at 0 and one beyond the trail's end at full.
    setBarPercent(std::clamp(risen, 0.0f, TRAIL_MAX));
}

void StarFireEffectLine::execute(float percent) {
    // following_ also serves as the guard here: a second arrival would otherwise start another
    // fade and another scene change.
    if (!following_) {
        return;
    }
    following_ = false;
    finishConfirm(CONFIRM_LINE_END);
    engine::Node* trail = getTimeBar();
    auto then = engine::CallFunc::create([this] { endLine(); });
    // With no bar to fade, the actor itself waits out the same total, 1 + 1.5 + 0.5 = 3 seconds,
    // so the story moves on at the usual time.
    if (trail == nullptr) {
        runAction(engine::Sequence::create(
            engine::DelayTime::create(LINE_WAIT_SEC + LINE_FADE_SEC + LINE_AFTER_SEC), then));
        return;
    }
    trail->runAction(engine::Sequence::create(engine::DelayTime::create(LINE_WAIT_SEC),
                                              engine::FadeOut::create(LINE_FADE_SEC),
                                              engine::DelayTime::create(LINE_AFTER_SEC), then));
}

void StarFireEffectLine::endLine() {
    finishConfirm(CONFIRM_FADE_END);
    lib::SingletonChangeScene::getInstance()->changeScene(data::ChangeSceneData::SCENE_STARSTORY2,
                                                          CHANGE_SCENE_SEC);
}

} // namespace starstory
