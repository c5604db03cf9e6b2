#pragma once

#include "base/BaseTimeBar.h"

namespace starstory {

// The fire trail of story 1: a bar turned to grow upwards from the screen centre, filled by how
// far the launched star has risen. Full, it finishes "StarFireLineEnd" (the sparkles start),
// fades out, finishes "StarFadeEnd" and moves the story on to scene 8.
class StarFireEffectLine : public BaseTimeBar {
public:
    static constexpr float TRAIL_MAX = 580.0f;
    static constexpr float LINE_WAIT_SEC = 1.0f;
    static constexpr float LINE_FADE_SEC = 1.5f;
    static constexpr float LINE_AFTER_SEC = 0.5f;
    static constexpr float CHANGE_SCENE_SEC = 0.5f;
    static constexpr const char* CONFIRM_LINE_END = "StarFireLineEnd";
    static constexpr const char* CONFIRM_FADE_END = "StarFadeEnd";

    static StarFireEffectLine* create();
    bool init() override;

    // At 100 %: stops following the star and fades the trail out, then story 2.
    void execute(float percent) override;

    void updateGame(float seconds);

private:
    void endLine();

    bool following_ = true;
};

} // namespace starstory
