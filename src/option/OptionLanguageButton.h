#pragma once

#include "base/NormalButton.h"
#include "engine/Geometry.h"
#include "lib/Language.h"

namespace engine {
class LabelTTF;
}

namespace option {

// The language switch: a plate with the name of the other language, in that language's own
// words ("English" on the Japanese screen, "日本語" on the English one). A tap stores that
// language as the player's choice; the game speaks it from the next screen on, and the plate
// then names the other one again.
class OptionLanguageButton : public NormalButton {
public:
    static constexpr int FONT_SIZE = 28;
    static constexpr engine::Color3B TEXT_COLOR{255, 255, 255};
    // The room between the two stars of the plate (300 x 60 points); a longer name is drawn
    // smaller to fit.
    static constexpr float TEXT_FRAME_WIDTH = 220;
    static constexpr float TEXT_FRAME_HEIGHT = 56;

    static OptionLanguageButton* create();
    bool init() override;

    void executeContent() override;
    using NormalButton::executeContent;

    // The language a tap switches to: the other of the stored choice, else of the one spoken.
    static lib::Language::Code target();
    // Puts the name of `code` on the plate, shrunk to its frame when wider.
    void showName(lib::Language::Code code);
    engine::LabelTTF* getLabel() const { return label_; }

private:
    engine::LabelTTF* label_ = nullptr; // a child of the button
};

} // namespace option
