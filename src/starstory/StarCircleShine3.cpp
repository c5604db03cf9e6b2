/*
 * Times the pause between the star settling and the success panel, with a turning light shown
 * meanwhile. updateGame moves through three stages kept in shown_ and panelCalled_: waiting for
 * the fire actor to finish its move, counting the wait, and done. Frames outside the enabled state
 * are skipped, so they add nothing to the wait.
 */
#include "starstory/StarCircleShine3.h"

#include "base/ChildByTag.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "lib/SingletonGameState.h"
#include "starstory/FireStarContent3.h"

namespace starstory3 {

namespace {

constexpr float kCircleScale = 1.875f;

} // namespace

StarCircleShine3* StarCircleShine3::create() {
    return engine::createAutoreleased<StarCircleShine3>();
}

bool StarCircleShine3::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY3_CLASS_EFFECT_CIRCLE);
    addEnableState(data::State::FLOW_STARSTORY3_START);
    circle_ = engine::Sprite::create("effect_back_fever.png");
    // A missing picture costs only the light; the wait and the call of the panel go on without it.
    if (circle_ != nullptr) {
        circle_->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        circle_->setScale(kCircleScale);
        circle_->setVisible(false);
        addChild(circle_);
    }
    schedule(&StarCircleShine3::updateGame);
    return true;
}

void StarCircleShine3::updateGame(float seconds) {
    if (panelCalled_ || !isStateRegister()) {
        return;
    }
    if (!shown_) {
        auto* fire = childByTag<FireStarContent3>(
            getScene(), data::StarStoryTag::STARSTORY3_CLASS_CONTENT_FIRE);
        if (fire == nullptr || !fire->isConfirmEnd(FireStarContent3::CONFIRM_END_MOVE)) {
            return;
        }
        shown_ = true;
        if (circle_ != nullptr) {
            circle_->setVisible(true);
            circle_->runAction(
                engine::Repeat::create(engine::RotateBy::create(TURN_SEC, 360), TURN_TIMES));
        }
        // The frame that shows the circle is not counted; elapsed_ starts growing with the next
        // one.
        return;
    }
    elapsed_ += seconds;
    if (elapsed_ >= PANEL_WAIT_SEC) {
        // Set ahead of the state change and never cleared, which keeps the call to a single one.
        panelCalled_ = true;
        getState()->changeState(data::State::FLOW_STARSTORY3_PANEL);
    }
}

} // namespace starstory3
