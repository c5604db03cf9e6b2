/*
 * Shows the review request at the centre of the display and guards its single answer. The panel
 * starts hidden, and the scheduled updateGame then sets its visibility from the flow state on each
 * call.
 */
#include "starstory/StarStory3ReviewPanel.h"

#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/Sprite.h"

namespace starstory3 {

StarStory3ReviewPanel* StarStory3ReviewPanel::create() {
    return engine::createAutoreleased<StarStory3ReviewPanel>();
}

bool StarStory3ReviewPanel::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY3_CLASS_REVIEW_PANEL);
    addEnableState(data::State::FLOW_STARSTORY3_REVIEW);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    if (engine::Sprite* back = engine::Sprite::create("back_review.png")) {
        addChild(back, data::State::VIEW_MOST_BACK);
    }
    setVisible(false);
    schedule(&StarStory3ReviewPanel::updateGame);
    return true;
}

bool StarStory3ReviewPanel::takeAnswer() {
    // The first call sets the flag and returns true; later calls return false. Nothing resets the
    // flag, so the answer holds for the panel's whole life.
    if (answered_) {
        return false;
    }
    answered_ = true;
    return true;
}

void StarStory3ReviewPanel::updateGame(float seconds) {
    setVisible(isStateRegister());
}

} // namespace starstory3
