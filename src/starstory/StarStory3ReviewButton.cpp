/*
 * Carries out a yes to the review request. StarStory3ReviewCancelButton claims the same single
 * answer from the panel, so whichever button runs first decides the outcome.
 */
#include "starstory/StarStory3ReviewButton.h"

#include "base/ChildByTag.h"
#include "bridge/NativeCodeLauncher.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "starstory/Star3NextStep.h"
#include "starstory/Star3Reward.h"
#include "starstory/StarStory3ReviewPanel.h"

namespace starstory3 {

StarStory3ReviewButton* StarStory3ReviewButton::create() {
    return engine::createAutoreleased<StarStory3ReviewButton>();
}

bool StarStory3ReviewButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY3_CLASS_BUTTON_REVIEW);
    addEnableState(data::State::FLOW_STARSTORY3_REVIEW);
    createButton("button_review_off.png", "button_review_on.png", "button_review_off.png");
    // Relative to the panel, the button's parent; the cancel button mirrors it at x = +150.
    setButtonPosition(engine::Vec2(-150, -180));
    return true;
}

void StarStory3ReviewButton::executeContent() {
    auto* panel = childByTag<StarStory3ReviewPanel>(
        getScene(), data::StarStoryTag::STARSTORY3_CLASS_REVIEW_PANEL);
    // The answer is claimed before anything is paid: a second call gets false and stops here, so
    // the bonus is added once. Without a panel nothing is paid either.
    if (panel == nullptr || !panel->takeAnswer()) {
        return;
    }
    Star3Reward::addPoint(*this, Star3Reward::REVIEW_BONUS);
    NativeCodeLauncher::viewWebpage(HAMCAM_STORE_PAGE);
    NativeCodeLauncher::sendEvent("Review", "Review", "Review", 1);
    backToStarScene();
}

} // namespace starstory3
