#pragma once

#include "base/ContentFunction.h"
#include "base/TouchArea.h"
#include "lib/WriteSaveData.h"

#include <string>

namespace engine {
class Sprite;
}

// A touch area with three pictures: normal, pressed (shown over it while pressed) and disabled.
// It reacts only in the flow states it registered, and only from the frame after its update
// has seen the state, so a touch that changes the state cannot also press a button of the new
// state.
class BaseButton : public TouchArea, public lib::WriteSaveData, public ContentFunction {
public:
    // Child tag of the three pictures.
    static constexpr int BUTTON_IMAGE_TAG = 999;

    bool init() override;

    // A sprite of the file becomes the normal picture (depth VIEW_MOST_BACK) and the content
    // image.
    void createContentImage(const std::string& fileName) override;
    // Buttons do not animate their picture.
    void runContentImageAction(engine::Action* action) override {}
    // Shows (pressed) or hides (released) the pressed picture, unless disabled or inactive.
    virtual void changeButtonImage(bool pressed);
    void executeContent(engine::Vec2 p, const std::string& key) override { executeContent(); }
    // The button's action.
    virtual void executeContent() = 0;

    // Pictures at depths depth, depth + 1, depth + 2 (VIEW_MOST_BACK without one); the pressed
    // and disabled ones hidden; the touch size becomes the normal picture's size.
    void createButton(const std::string& normal, const std::string& pressed,
                      const std::string& disabled);
    void createButton(const std::string& normal, const std::string& pressed,
                      const std::string& disabled, int depth);
    void createButton(engine::Sprite* normal, engine::Sprite* pressed, engine::Sprite* disabled);
    void createButton(engine::Sprite* normal, engine::Sprite* pressed, engine::Sprite* disabled,
                      int depth);

    void setButtonPosition(engine::Vec2 p);
    void setButtonScale(float scale) { setButtonScale(engine::Vec2(scale, scale)); }
    // Scales the pictures it has (not the node) and the touch size; nothing before the normal
    // picture exists.
    void setButtonScale(engine::Vec2 scale);

    void selectButton();
    void unSelectButton();
    void disableButton();
    void enableButton();
    bool isDisableButton() const { return disabled_ || isInactive(); }
    // Has its pictures, is neither disabled nor inactive, and p lies in its area.
    bool isTouchButton(engine::Vec2 p);

    engine::Sprite* getNormalImage() const { return normal_; }
    engine::Sprite* getPressedImage() const { return pressed_; }
    engine::Sprite* getDisabledImage() const { return disabledImage_; }
    // Not registered for the current flow state, or not seen any state yet.
    bool isInactive() const;

    // Tracks the flow state once a frame.
    void updateButton(float seconds);

private:
    // Pictures are children of the button, which owns them.
    engine::Sprite* normal_ = nullptr;
    engine::Sprite* pressed_ = nullptr;
    engine::Sprite* disabledImage_ = nullptr;
    bool disabled_ = false;
    int seenState_ = -999;
    bool inactive_ = false;
};
