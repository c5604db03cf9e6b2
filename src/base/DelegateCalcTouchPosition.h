#pragma once

#include "base/Actor.h"

// Turns an actor's local values into screen values by walking its ancestors up to (not
// including) the scene layer.
class DelegateCalcTouchPosition : public Actor {
public:
    static DelegateCalcTouchPosition* create();

    // Sum of the ancestors' positions, without the actor's own; scales are not applied.
    engine::Vec2 calcDisplayPosition(Actor* actor) const;
    // The actor's scale times the scales of its ancestors.
    float calcDisplayScaleX(Actor* actor) const;
    float calcDisplayScaleY(Actor* actor) const;
    engine::Size calcDisplaySize(Actor* actor, engine::Size size) const;
};
