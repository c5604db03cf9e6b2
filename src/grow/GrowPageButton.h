#pragma once

#include "base/NormalButton.h"

#include <string>

namespace grow {

// A button that turns the page by a step, wrapping around the five kinds, and rebuilds the
// screen for the new kind through a 0.5 s fade.
class GrowPageButton : public NormalButton {
public:
    static constexpr float BUTTON_SCALE = 1.25f;
    // Added to the width of the touch area, so the narrow arrow is easy to hit.
    static constexpr float TOUCH_WIDEN = 40.0f;
    static constexpr float CHANGE_SECONDS = 0.5f;

    // The page after `page` moved by `step`, within 0..HAMSTER_MAX_KIND - 1.
    static int turnPage(int page, int step);

    void executeContent() override;
    using NormalButton::executeContent;

protected:
    // Sets the button up with its tag, the pictures of `word` ("next" or "prev"), its place and
    // its step.
    void initPageButton(int tag, const std::string& word, engine::Vec2 position, int step);

private:
    int step_ = 0;
};

} // namespace grow
