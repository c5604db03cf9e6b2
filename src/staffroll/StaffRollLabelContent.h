#pragma once

#include "base/BaseContent.h"

namespace engine {
class Sprite;
}

namespace staffroll {

// The credits, in the upper middle of the screen: each picture fades in, stays, fades out, and
// the next one follows; after the last the home screen takes over. Runs on its own timer from
// creation.
class StaffRollLabelContent : public BaseContent {
public:
    static constexpr float FADE_SEC = 0.3f;
    static constexpr float VIEW_SEC = 4.0f;
    static constexpr int CREATE_NUM = 3;
    // One credit from the start of its fade-in to the end of its fade-out.
    static constexpr float CYCLE_SEC = VIEW_SEC + 2 * FADE_SEC;
    static constexpr float CHANGE_SCENE_SEC = 0.5f;

    static StaffRollLabelContent* create();
    // Also shows the first credit.
    bool init() override;

    void executeContent(engine::Vec2 p, const std::string& key) override {}

    // The number of the credit shown, 1 to CREATE_NUM.
    int getLabelNum() const { return labelNum_; }
    engine::Sprite* getLabelImage() const { return label_; }

private:
    // Replaces the shown credit with credit `labelNum_` and starts its fades.
    void showLabel();
    // After a credit's fade-out: the next credit, or the home screen after the last.
    void endLabel();

    int labelNum_ = 1;
    engine::Sprite* label_ = nullptr; // child, owned by the node tree
};

} // namespace staffroll
