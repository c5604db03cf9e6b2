#pragma once

#include "base/BaseContent.h"

namespace grow {

// The shine turning behind a hamster at the top level: hidden until the kind shown reaches it,
// then one turn every 5 s.
class GrowEffectBackShine : public BaseContent {
public:
    static constexpr float SHINE_SCALE = 1.875f;
    static constexpr float TURN_SECONDS = 5.0f;
    static constexpr unsigned TURN_REPEAT = 1000;

    static GrowEffectBackShine* create();
    bool init() override;

    void executeContent(engine::Vec2 p, const std::string& key) override {}
    bool isShown() const { return shown_; }

    void updateGame(float seconds);

private:
    bool shown_ = false;
};

} // namespace grow
