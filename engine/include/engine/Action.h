#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

// Something a node does over time. An action runs on one node at a time; `clone()` gives a
// fresh, unstarted copy for another node (one per glyph, one per sprite). Actions are driven two
// ways: the action manager calls `step(dt)` on the actions run by nodes; composites and eases
// drive the actions inside them through `update(progress)` with progress from 0 to 1.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual Action* clone() const = 0;
    virtual bool isDone() const = 0;
    // Binds the action to the node and takes the node's current values as the starting point.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Ends the action where it is; the target is unbound.
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) = 0;
    // Shows the state at `progress` (0 start, 1 end; eases may pass values a little outside).
    virtual void update(float progress) {}

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;

private:
    friend class ActionManager;
    int tag_ = kInvalidTag;
    // Set by the action manager once the action has been stopped or has finished; the entry is
    // dropped at the next compaction.
    bool retired_ = false;
    // The node whose action list holds the action (until the entry is dropped).
    Node* owner_ = nullptr;
};

// An action with a known length in seconds (0 for instants).
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* clone() const override = 0;
    float getDuration() const { return duration_; }

protected:
    float duration_ = 0;
};

// An action spread over its duration. Time runs from the moment it is started: the first step
// already advances it by that frame's dt. A step past the end finishes it exactly at the end.
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval* clone() const override = 0;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    double getElapsed() const { return elapsed_; }

    // Time comparisons allow this much rounding, so 60 steps of 1/60 s end a 1 s action.
    static constexpr double kTimeEpsilon = 1e-5;

protected:
    bool initWithDuration(float duration);

private:
    double elapsed_ = 0;
};

// An action that happens at one moment: its effect runs exactly once, in its first step.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

private:
    bool done_ = false;
};

} // namespace engine
