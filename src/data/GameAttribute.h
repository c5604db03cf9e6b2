#pragma once

namespace data {

// Attribute bits beyond the common ones.
class GameAttribute {
public:
    // Moves with a scroll list.
    static constexpr int ATTR_ACTOR_SCROLL = 16;
};

} // namespace data
