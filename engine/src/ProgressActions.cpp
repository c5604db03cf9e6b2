/*
 * Moves a ProgressTimer's percentage in a straight line from a start to an end value as the
 * action's progress runs. One action reads its start from the target when it begins, while the
 * other is given both ends at creation. Both draw through one helper that leaves other kinds of
 * node untouched.
 */
#include "engine/ProgressActions.h"

#include "engine/ProgressTimer.h"

namespace engine {

namespace {

void showPercentage(Node* target, float percentage) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(target); timer != nullptr) {
        timer->setPercentage(percentage);
    }
}

} // namespace

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return createAutoreleased<ProgressTo>(duration, percentage);
}

bool ProgressTo::init(float duration, float percentage) {
    to_ = percentage;
    return initWithDuration(duration);
}

ProgressTo* ProgressTo::clone() const {
    return ProgressTo::create(getDuration(), to_);
}

// The start is read again on each start, so a reused action continues from what the bar shows: at
// 40 with a goal of 80, progress 0.5 gives 60.
void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    from_ = timer != nullptr ? timer->getPercentage() : 0;
}

void ProgressTo::update(float progress) {
    showPercentage(getTarget(), from_ + (to_ - from_) * progress);
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return createAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
    from_ = fromPercentage;
    to_ = toPercentage;
    return initWithDuration(duration);
}

ProgressFromTo* ProgressFromTo::clone() const {
    return ProgressFromTo::create(getDuration(), from_, to_);
}

void ProgressFromTo::update(float progress) {
    showPercentage(getTarget(), from_ + (to_ - from_) * progress);
}

} // namespace engine
