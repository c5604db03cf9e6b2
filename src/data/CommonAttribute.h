#pragma once

namespace data {

// Attribute bits of an actor, ORed together.
class CommonAttribute {
public:
    static constexpr int ATTR_ACTOR_DEFAULT = 0;
    // Receives every touch through the scene's touch dispatcher.
    static constexpr int ATTR_ACTOR_TOUCH = 1;
    // Registered with the scene's collision checker.
    static constexpr int ATTR_ACTOR_COLLISION = 2;
    // Counted and searched by the manager it belongs to.
    static constexpr int ATTR_ACTOR_CONTENT = 4;
    // Loads over several frames; the scene waits for it before its finish state.
    static constexpr int ATTR_ACTOR_LOAD = 8;
};

} // namespace data
