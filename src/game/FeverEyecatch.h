#pragma once

#include "base/BaseEyecatch.h"

namespace game {

class FeverAnimationHamster;
class FeverShineBack;

// The banner that opens a fever time: it sweeps in from the right, holds in the middle while
// the hamster dances over the turning shine, and sweeps out to the left. The home screen is in
// FLOW_GAME_FEVER meanwhile. The minute of fever counts from the banner's end.
class FeverEyecatch : public BaseEyecatch {
public:
    // Seconds of each sweep, and of the hold in the middle.
    static constexpr float FEVER_MOVE_SEC = 1.0f;
    static constexpr float FEVER_VIEW_SEC = 4.0f;

    static FeverEyecatch* create();
    bool init() override;

    // Sweep in, hold, sweep out, then the end.
    void createEyecatchAction(engine::Sprite* sprite) override;
    // Starts the hamster (at (0, 100)) and the shine.
    void startAction();
    // The banner's end, then the fever's start second is stored as now.
    void endEyecatchAction() override;

    FeverAnimationHamster* getHamster() const { return hamster_; }
    FeverShineBack* getShine() const { return shine_; }

private:
    FeverAnimationHamster* hamster_ = nullptr; // child, owned by the node tree
    FeverShineBack* shine_ = nullptr;          // child, owned by the node tree
};

} // namespace game
