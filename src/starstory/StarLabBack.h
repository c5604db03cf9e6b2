#pragma once

#include "base/BaseContent.h"

namespace starstory {

// The laboratory: story 1 opens on the look of the star screen (its background and its two
// lights), which fades away to reveal the story background. Finishes "FadeActionEnd" when gone.
class StarLabBack : public BaseContent {
public:
    static constexpr float ACTION_FADE_SEC = 3.0f;
    static constexpr float ACTION_DELAY_SEC = 0.2f;
    static constexpr const char* CONFIRM_FADE_END = "FadeActionEnd";

    static StarLabBack* create();
    bool init() override;

    void executeContent(engine::Vec2 p, const std::string& key) override {}
};

} // namespace starstory
