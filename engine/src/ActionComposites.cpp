/*
 * Builds actions out of other actions: in a row, side by side or repeated. Sequence, Spawn and
 * Repeat turn their own progress back into seconds and hand each child its share through update(),
 * so they never call a child's step(); RepeatForever steps its child instead. Each composite holds
 * a reference to its children and starts and stops them itself. A child's update may run a
 * call-back that stops the whole composite, which shows as a null target_, so the loops test for
 * that before going on.
 */
#include "engine/ActionComposites.h"

#include "engine/Node.h"

#include <algorithm>

namespace engine {

namespace {

constexpr double kEps = ActionInterval::kTimeEpsilon;

// Null entries are dropped here, so the loops over actions_ need no null checks. The references
// taken are given back by releaseAll().
std::vector<FiniteTimeAction*> retainAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    kept.reserve(actions.size());
    for (FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            action->retain();
            kept.push_back(action);
        }
    }
    return kept;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) {
        action->release();
    }
    actions.clear();
}

// The copies are not retained here; the init() of the composite built from them does that.
std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions.size());
    for (const FiniteTimeAction* action : actions) {
        copies.push_back(action->clone());
    }
    return copies;
}

} // namespace

// --- Sequence ---

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

// starts_ holds the running sum of the durations: lengths of 1, 0.5 and 2 seconds give starts of
// 0, 1 and 1.5 and a total of 3.5.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    actions_ = retainAll(actions);
    starts_.reserve(actions_.size());
    double total = 0;
    for (const FiniteTimeAction* action : actions_) {
        starts_.push_back(total);
        total += action->getDuration();
    }
    phases_.assign(actions_.size(), Phase::Waiting);
    return initWithDuration(static_cast<float>(total));
}

Sequence::~Sequence() {
    releaseAll(actions_);
}

Sequence* Sequence::clone() const {
    return create(cloneAll(actions_));
}

// No child is started here. Each one starts when its time comes, so it reads the node as the
// earlier ones left it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(phases_.begin(), phases_.end(), Phase::Waiting);
}

void Sequence::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // Waiting children were never started and ended ones are already stopped, so only a
        // running one is left to stop.
        if (phases_[i] == Phase::Running) {
            phases_[i] = Phase::Ended;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

// With lengths 1, 0.5 and 2, a progress of 0.4 means 1.4 seconds: the first child is brought to
// its end if it is not there yet, the second gets (1.4 - 1) / 0.5 = 0.8, and the third stays
// waiting.
void Sequence::update(float progress) {
    const double now = static_cast<double>(progress) * duration_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (target_ == nullptr) {
            return; // stopped by a call-back of an earlier action
        }
        if (phases_[i] == Phase::Ended) {
            continue;
        }
        FiniteTimeAction* action = actions_[i];
        const double start = starts_[i];
        const double length = action->getDuration();
        if (now + kEps < start) {
            return; // not reached yet
        }
        if (phases_[i] == Phase::Waiting) {
            phases_[i] = Phase::Running;
            action->startWithTarget(target_);
        }
        // A child of no length passes this test as soon as its start is reached, so instant
        // actions run once here and the division further down never meets a zero length.
        if (now + kEps >= start + length) {
            // Reached its end: shown at its end exactly once, whatever the frame skipped.
            action->update(1);
            if (target_ == nullptr) {
                return;
            }
            // Marked before the call, so a stop() of the sequence from inside it does not stop
            // this child twice.
            phases_[i] = Phase::Ended;
            action->stop();
            continue;
        }
        action->update(static_cast<float>((now - start) / length));
        // This child is still running, so the ones after it cannot have begun.
        return;
    }
}

// --- Spawn ---

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    actions_ = retainAll(actions);
    float longest = 0;
    for (const FiniteTimeAction* action : actions_) {
        longest = std::max(longest, action->getDuration());
    }
    ended_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

Spawn::~Spawn() {
    releaseAll(actions_);
}

Spawn* Spawn::clone() const {
    return create(cloneAll(actions_));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(ended_.begin(), ended_.end(), false);
    // All children start together, before the first update, so each reads its start values before
    // a sibling's update has changed the node.
    for (FiniteTimeAction* action : actions_) {
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!ended_[i]) {
            ended_[i] = true;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float progress) {
    const double now = static_cast<double>(progress) * duration_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (target_ == nullptr) {
            return;
        }
        if (ended_[i]) {
            continue;
        }
        FiniteTimeAction* action = actions_[i];
        const double length = action->getDuration();
        // Shorter children end here while the others go on. A length of zero also lands here,
        // which keeps it out of the division below.
        if (now + kEps >= length) {
            action->update(1);
            if (target_ == nullptr) {
                return;
            }
            ended_[i] = true;
            action->stop();
        } else {
            action->update(static_cast<float>(now / length));
        }
    }
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

// Zero times is accepted: the duration is 0 and update() never starts the inner action.
bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (action == nullptr) {
        return false;
    }
    inner_ = action;
    inner_->retain();
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
    if (inner_ != nullptr) {
        inner_->release();
    }
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

// The inner action is started by update() at the beginning of each round, so a relative move
// carries on from where the last round ended.
void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

// Three rounds of 2 seconds last 6. At progress 0.75 the time is 4.5: rounds one and two are
// finished if they were not yet, and the third gets (4.5 - 4) / 2 = 0.25. Rounds skipped by a long
// frame still get their start, end and stop.
void Repeat::update(float progress) {
    const double round = inner_->getDuration();
    const double now = static_cast<double>(progress) * duration_;
    while (completed_ < times_) {
        if (target_ == nullptr) {
            return;
        }
        if (!innerRunning_) {
            innerRunning_ = true;
            inner_->startWithTarget(target_);
        }
        const double roundStart = round * completed_;
        // A round of no length fails this test, so all its repeats run within one update.
        if (round > 0 && now + kEps < roundStart + round) {
            // A round may end slightly early thanks to the slack; the next one would then begin at
            // a tiny negative progress, which is raised to 0.
            inner_->update(static_cast<float>(std::max(0.0, (now - roundStart) / round)));
            return;
        }
        inner_->update(1);
        if (target_ == nullptr) {
            return;
        }
        innerRunning_ = false;
        inner_->stop();
        ++completed_;
    }
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (action == nullptr) {
        return false;
    }
    inner_ = action;
    inner_->retain();
    return true;
}

RepeatForever::~RepeatForever() {
    if (inner_ != nullptr) {
        inner_->release();
    }
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

// Unlike Repeat, the inner action is started at once, because step() drives it directly.
void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    // With a 1 second action at 0.9, a frame of 0.3 brings it to 1.2; it is restarted and stepped
    // by the 0.2 left over, so the rhythm does not drift. If the cap on rounds is hit, the rest
    // stays in the inner elapsed time for the next frame.
    inner_->step(dt);
    // A long frame may cover several rounds; a round of no length runs once per frame.
    for (int rounds = 0; rounds < 1000 && target_ != nullptr && inner_->isDone(); ++rounds) {
        // Read before the restart, which sets the elapsed time back to 0.
        const double over = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        if (inner_->getDuration() <= 0) {
            return;
        }
        inner_->step(static_cast<float>(over > 0 ? over : 0));
    }
}

} // namespace engine
