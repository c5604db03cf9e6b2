#pragma once

#include "base/Actor.h"
#include "engine/Geometry.h"

// An actor that receives every touch of its scene through the scene's touch dispatcher. Each
// handler gets the location in design points and the touch's id; no actor consumes a touch.
class TouchActor : public Actor {
public:
    bool init() override;

    virtual void touchBeginInfo(engine::Vec2 p, int touchId) = 0;
    virtual void touchMoveInfo(engine::Vec2 p, int touchId) = 0;
    virtual void touchEndInfo(engine::Vec2 p, int touchId) = 0;
};
