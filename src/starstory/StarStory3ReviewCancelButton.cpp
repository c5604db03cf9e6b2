/*
 * Carries out a no to the review request: the tap claims the panel's single answer and returns to
 * the star screen, with no bonus and no store page. It is enabled in the same flow state as
 * StarStory3ReviewButton and competes with it for that answer.
 */
#include "starstory/StarStory3ReviewCancelButton.h"

#include "base/ChildByTag.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "starstory/Star3NextStep.h"
#include "starstory/StarStory3ReviewPanel.h"

namespace starstory3 {

namespace {

constexpr float kButtonScale = 1.875f;

} // namespace

StarStory3ReviewCancelButton* StarStory3ReviewCancelButton::create() {
    return engine::createAutoreleased<StarStory3ReviewCancelButton>();
}

bool StarStory3ReviewCancelButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY3_CLASS_BUTTON_REVIEW_CANCEL);
    addEnableState(data::State::FLOW_STARSTORY3_REVIEW);
    createButton("button_album_close_off.png", "button_album_close_on.png",
                 "button_album_close_off.png");
    setButtonScale(kButtonScale);
    setButtonPosition(engine::Vec2(150, -180));
    return true;
}

void StarStory3ReviewCancelButton::executeContent() {
    auto* panel = childByTag<StarStory3ReviewPanel>(
        getScene(), data::StarStoryTag::STARSTORY3_CLASS_REVIEW_PANEL);
    // Once the other button has answered, or if the panel is not found, the tap ends here, so the
    // scene is not left twice.
    if (panel == nullptr || !panel->takeAnswer()) {
        return;
    }
    backToStarScene();
}

} // namespace starstory3
