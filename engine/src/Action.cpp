/*
 * Turns frame time into progress from 0 to 1 for timed actions, and into one single update(1) per
 * start for instant ones.
 */
#include "engine/Action.h"

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = duration > 0 ? duration : 0;
    return true;
}

bool ActionInterval::isDone() const {
    return elapsed_ + kTimeEpsilon >= duration_;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float progress = 1;
    // Uses the same slack as isDone(), so the step that completes the action has passed exactly 1
    // to update().
    if (duration_ > 0 && elapsed_ + kTimeEpsilon < duration_) {
        progress = static_cast<float>(elapsed_ / duration_);
        progress = progress < 0 ? 0 : progress;
    }
    update(progress);
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    if (done_) {
        return;
    }
    done_ = true;
    update(1);
}

} // namespace engine
