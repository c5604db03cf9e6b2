/*
 * Builds the idle motion for a hamster kind as an action that the caller runs on its sprite.
 * createMoveAction() picks one sequence by kind and wraps it in a finite repeat; the sequences
 * hold no state, and their timings are in seconds.
 */
#include "game/LiveCameraHamsterMove.h"

#include "engine/Actions.h"

namespace game {

using engine::DelayTime;
using engine::MoveBy;
using engine::Vec2;

namespace {

constexpr float kStep = 0.1f;

} // namespace

LiveCameraHamsterMove* LiveCameraHamsterMove::create() {
    return engine::createAutoreleased<LiveCameraHamsterMove>();
}

engine::Action* LiveCameraHamsterMove::createMoveAction(int kind) const {
    engine::ActionInterval* once = nullptr;
    switch (kind) {
    case 0:
        once = createDjungaMove();
        break;
    case 1:
        once = createGoldenMove();
        break;
    case 2:
        once = createRoboroMove();
        break;
    case 3:
        once = createCanbelMove();
        break;
    case 4:
        once = createBlackMove();
        break;
    default:
        return nullptr;
    }
    // The repeat is finite: a round of 3.4 s, as for kind 0, runs for 3400 s, about 57 minutes,
    // and then the picture rests.
    return engine::Repeat::create(once, MOVE_REPEAT_NUM);
}

// A pause, then a quick shake from side to side.
engine::ActionInterval* LiveCameraHamsterMove::createDjungaMove() {
    // One round lasts 3.4 s: 3 s of rest and four steps of 0.1 s. The closing MoveTo takes no time
    // and puts the picture exactly at the centre, so rounding in the relative steps cannot add up
    // over the repeats.
    return engine::Sequence::create(
        DelayTime::create(3.0f), MoveBy::create(kStep, Vec2(10, 0)),
        MoveBy::create(kStep, Vec2(-10, 0)), MoveBy::create(kStep, Vec2(10, 0)),
        MoveBy::create(kStep, Vec2(-10, 0)), engine::MoveTo::create(0.0f, Vec2(0, 0)));
}

// Small hops to and fro, resting a second after each.
engine::ActionInterval* LiveCameraHamsterMove::createGoldenMove() {
    // The offsets go (10, 3), (0, 0), (-10, 3), (0, 0), so each round of 4.4 s ends where it began
    // and the repeats do not drift.
    return engine::Sequence::create(MoveBy::create(kStep, Vec2(10, 3)), DelayTime::create(1.0f),
                                    MoveBy::create(kStep, Vec2(-10, -3)), DelayTime::create(1.0f),
                                    MoveBy::create(kStep, Vec2(-10, 3)), DelayTime::create(1.0f),
                                    MoveBy::create(kStep, Vec2(10, -3)), DelayTime::create(1.0f));
}

// Tilts its head and back.
engine::ActionInterval* LiveCameraHamsterMove::createRoboroMove() {
    // RotateTo aims at absolute angles, so each 1.4 s round ends upright whatever angle it started
    // from.
    return engine::Sequence::create(engine::RotateTo::create(kStep, 30.0f), DelayTime::create(0.6f),
                                    engine::RotateTo::create(kStep, 0.0f), DelayTime::create(0.6f));
}

// Two little jumps, then a rest.
engine::ActionInterval* LiveCameraHamsterMove::createCanbelMove() {
    // Each rise of 10 is matched by an equal fall, which brings the picture back to its starting
    // height before the 3 s rest.
    return engine::Sequence::create(MoveBy::create(kStep, Vec2(0, 10)),
                                    MoveBy::create(kStep, Vec2(0, -10)),
                                    MoveBy::create(kStep, Vec2(0, 10)),
                                    MoveBy::create(kStep, Vec2(0, -10)), DelayTime::create(3.0f));
}

// Breathes in and out.
engine::ActionInterval* LiveCameraHamsterMove::createBlackMove() {
    return engine::Sequence::create(engine::ScaleTo::create(0.8f, 1.05f),
                                    engine::ScaleTo::create(0.8f, 0.95f));
}

} // namespace game
