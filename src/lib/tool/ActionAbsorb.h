#pragma once

#include "engine/Geometry.h"

namespace engine {
class FiniteTimeAction;
}

namespace lib::tool {

// An effect drawn into a point: it appears at full opacity and then, over `t` seconds, eases
// into `target` while shrinking to a tenth and fading out (0.1 s longer).
class ActionAbsorb {
public:
    static engine::FiniteTimeAction* createAction(float t, engine::Vec2 target);
};

} // namespace lib::tool
