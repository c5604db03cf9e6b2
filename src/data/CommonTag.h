#pragma once

namespace data {

// Service actors every scene layer holds: touch dispatcher, collision checker, scroll link,
// play-time timer. The value is both the actor's own tag and its child tag on the scene layer.
class CommonTag {
public:
    static constexpr int COMMON_CLASS_CHECK_TOUCH = 0;
    static constexpr int COMMON_CLASS_CHECK_COLLISIION = 1;
    static constexpr int COMMON_CLASS_SCROLL_WORKING_BAR_AND_MANAGER = 2;
    static constexpr int COMMON_CLASS_GAME_TIMER = 3;
};

} // namespace data
