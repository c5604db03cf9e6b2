#pragma once

namespace data {

// Staff roll (scene 14).
// The value is both the actor's own tag and its child tag on the scene layer.
class StaffRollTag {
public:
    static constexpr int STAFFROLL_CLASS_CREATOR = 1400;
    static constexpr int STAFFROLL_CLASS_LABEL_CONTENT = 1410;
    static constexpr int STAFFROLL_CLASS_HAMSTER_ANIME = 1411;
};

} // namespace data
