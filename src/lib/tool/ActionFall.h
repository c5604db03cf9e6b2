#pragma once

#include "engine/Geometry.h"

namespace engine {
class FiniteTimeAction;
}

namespace lib::tool {

// A fall: the node speeds up towards `target` over `t` seconds.
class ActionFall {
public:
    static engine::FiniteTimeAction* createRainAction(engine::Vec2 target, float t);
};

} // namespace lib::tool
