#pragma once

#include "base/ContentFunction.h"
#include "base/TouchArea.h"

#include <string>

// A picture centred on the display that appears a moment after its flow state begins and acts
// on one tap inside it.
class BasePanel : public TouchArea, public ContentFunction {
public:
    // Taps before this many seconds in the panel's state are ignored (the panel is hidden).
    static constexpr float PANEL_TOUCH_ENABLE_TIME = 0.1f;

    bool init() override;

    void touchBeginInfo(engine::Vec2 p, int touchId) override {}
    void touchMoveInfo(engine::Vec2 p, int touchId) override {}
    void touchEndInfo(engine::Vec2 p, int touchId) override;

    // The picture becomes the content image, a child, and sets the touch size.
    void createContentImage(const std::string& fileName) override;
    void executeContent(engine::Vec2 p, const std::string& key) override { executeContent(); }
    // The panel's action; panels end their flow state here.
    virtual void executeContent() = 0;

    bool isReady() const { return ready_; }
    void updatePanel(float seconds);

private:
    float elapsed_ = 0;
    bool ready_ = false;
};
