#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

namespace lib {

// Counts the seconds its scene is on top (see SingletonChangeScene::sceneOnTop) and adds them to
// the stored total play time when the scene is left (the scene switcher calls saveSpendTime).
// A covered or fading-out scene still runs frames, but those seconds belong to the scene on top,
// so they are not counted a second time here.
class GameTimer : public Actor, public WriteSaveData {
public:
    static GameTimer* create();
    bool init() override;

    // Adds the frame's seconds while the timer's scene is on top.
    void updateGame(float seconds);
    // Adds the seconds run since the last save to the stored total.
    void saveSpendTime();

    // The stored total when the timer was made.
    float getBaseTime() const { return base_; }
    float getElapsed() const { return elapsed_; }

private:
    // Whether the engine scene at the root of this timer is the scene on top; costs a walk up.
    bool isSceneOnTop() const;

    float base_ = 0;
    float elapsed_ = 0;
    float saved_ = 0;
};

} // namespace lib
