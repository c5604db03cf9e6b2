#pragma once

#include "base/Actor.h"

namespace engine {
class Sprite;
}

namespace starstory {

// The star of story 1. Once the laboratory has faded it charges (jitters around the centre every
// frame, with the charging sound at most every SOUND_SPACE seconds), then is launched upwards
// off the screen.
class FireStarContent : public Actor {
public:
    static constexpr float SOUND_SPACE = 0.2f;
    static constexpr int VIBE_COUNT = 100;
    // Seconds between jitters (in practice every frame) and the jitter's radius.
    static constexpr float VIBE_SPACE = 0.01f;
    static constexpr float VIBE_RADIUS = 10.5f;
    static constexpr float LAUNCH_SEC = 0.2f;

    static FireStarContent* create();
    bool init() override;

    engine::Sprite* getStar() const { return star_; }
    int getJitterCount() const { return jitterCount_; }
    bool isLaunched() const { return phase_ == Phase::Launched; }

    void updateGame(float seconds);

private:
    enum class Phase { Charging, Launch, Launched };

    void jitter();
    void launch();

    engine::Sprite* star_ = nullptr; // child; nullptr without a grown star
    float jitterTimer_ = 0;
    float soundTimer_ = 0;
    int jitterCount_ = 0;
    Phase phase_ = Phase::Charging;
};

} // namespace starstory
