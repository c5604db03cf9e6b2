#pragma once

#include "base/BaseActionFactory.h"

namespace starstory {

// The sparkles of story 1's fire trail: once the trail is complete, CREATE_COUNT sparkles at one
// go in a cone that widens up the trail, each fading in (later the higher its place in a group
// of five) and out again.
class StarFireLineShineEffectFactory : public BaseActionFactory {
public:
    static constexpr int CREATE_COUNT = 100;
    static constexpr float FADE_IN_STEP_SEC = 0.375f;
    static constexpr float FADE_OUT_SEC = 1.5f;

    static StarFireLineShineEffectFactory* create();
    bool init() override;

    void createAction(engine::Sprite* sprite, engine::FiniteTimeAction* callback) override;
    void updateGame(float seconds) override;

    int getCreatedCount() const { return created_; }

private:
    int created_ = 0;
    bool started_ = false;
};

} // namespace starstory
