#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

namespace engine {
class Sprite;
}

namespace starstory3 {

// The turning circle of light behind story 3's settled star. PANEL_WAIT_SEC after it appears
// (counted while the story runs) it calls the success panel, once: after the panel's tap the
// story comes back to the same state, and the circle must not call the panel again.
class StarCircleShine3 : public Actor, public lib::WriteSaveData {
public:
    static constexpr float TURN_SEC = 5.0f;
    static constexpr unsigned TURN_TIMES = 1000;
    static constexpr float PANEL_WAIT_SEC = 3.0f;

    static StarCircleShine3* create();
    bool init() override;

    engine::Sprite* getCircle() const { return circle_; }
    bool hasCalledPanel() const { return panelCalled_; }

    void updateGame(float seconds);

private:
    engine::Sprite* circle_ = nullptr; // child
    bool shown_ = false;
    bool panelCalled_ = false;
    float elapsed_ = 0;
};

} // namespace starstory3
