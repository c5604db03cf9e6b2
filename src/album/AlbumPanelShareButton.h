#pragma once

#include "base/NormalButton.h"

#include <string>

namespace engine {
class Sprite;
}

namespace album {

// A share button of the view panel. A tap puts the credit label on the panel, hides the panel's
// three buttons, renders the panel into "screenshot.png" in the writable folder, hands the
// picture to the platform through share(), then brings the buttons back and takes the label
// off. Everything happens within the tap, so no frame is drawn in between.
class AlbumPanelShareButton : public NormalButton {
public:
    static constexpr float BUTTON_SCALE = 1.5625f;
    static constexpr const char* SCREENSHOT_FILE = "screenshot.png";
    static constexpr const char* CREDIT_FILE = "label_credit.png";

    void executeContent() override;
    using NormalButton::executeContent;

    // Renders the view panel (its children, `label` among them, included) over black into
    // SCREENSHOT_FILE; whether the file was written. Costs one window-sized offscreen draw and a
    // PNG encode.
    bool screenShot(engine::Sprite* label);
    // Hides (true) or shows this button, the close button and the other share button.
    void hidePanelButton(bool hide);
    // The full path of the shared picture.
    static std::string getScreenshotPath();

protected:
    // Tag, state and pictures of a share button at `position` in the panel; from init.
    void initShareButton(int tag, int otherShareTag, const std::string& name,
                         engine::Vec2 position);
    // Hands the rendered picture at `imagePath` to the platform.
    virtual void share(const std::string& imagePath) = 0;

private:
    int otherShareTag_ = 0;
};

} // namespace album
