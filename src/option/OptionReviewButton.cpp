/*
 * Opens the store page through the native bridge and then reports the press as an event.
 */
#include "option/OptionReviewButton.h"

#include "bridge/NativeCodeLauncher.h"
#include "data/OptionTag.h"
#include "data/State.h"

namespace option {

OptionReviewButton* OptionReviewButton::create() {
    return engine::createAutoreleased<OptionReviewButton>();
}

bool OptionReviewButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::OptionTag::OPTION_CLASS_BUTTON_REVIEW);
    addEnableState(data::State::FLOW_OPTION_START);
    createButton("button_review_off.png", "button_review_on.png", "button_review_off.png");
    setButtonScale(1.0f);
    // Mirrors the more-apps button, which sits 150 to the right of the centre at the same height;
    // move the two together to keep the pair even.
    setButtonPosition(
        engine::Vec2(getDisplayWidth() * 0.5f - 150.0f, getDisplayHeight() * 0.5f - 100.0f));
    return true;
}

const char* OptionReviewButton::storePageAddress() {
    // Only a pointer is handed back, so the text must outlive the call, as a string literal does.
    return HAMCAM_STORE_PAGE;
}

void OptionReviewButton::executeContent() {
    NativeCodeLauncher::viewWebpage(storePageAddress());
    NativeCodeLauncher::sendEvent("Review", "Review", "Review", 1);
}

} // namespace option
