#pragma once

#include "base/Actor.h"

namespace engine {
class Action;
class ActionInterval;
} // namespace engine

namespace game {

// The idle motion of each hamster kind (camera kind order), for the hamster picture of a live
// camera. Every motion is a short sequence repeated 1000 times.
class LiveCameraHamsterMove : public Actor {
public:
    // How often a motion's sequence is repeated.
    static constexpr unsigned MOVE_REPEAT_NUM = 1000;

    static LiveCameraHamsterMove* create();

    // The motion of `kind`, or nullptr for a kind outside 0..4.
    engine::Action* createMoveAction(int kind) const;

    static engine::ActionInterval* createDjungaMove();
    static engine::ActionInterval* createGoldenMove();
    static engine::ActionInterval* createRoboroMove();
    static engine::ActionInterval* createCanbelMove();
    static engine::ActionInterval* createBlackMove();
};

} // namespace game
