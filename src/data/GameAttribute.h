#pragma once

namespace data {

// Attribute bits beyond the common ones.
class GameAttribute {
public:
    // Set on the actors that belong to a scroll list.
    static constexpr int ATTR_ACTOR_SCROLL = 16;
};

} // namespace data
