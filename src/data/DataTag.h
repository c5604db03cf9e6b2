#pragma once

namespace data {

// Game-data actors: the data creator, the accessors and the five hamster data keepers.
// The value is both the actor's own tag and its child tag on the scene layer.
class DataTag {
public:
    // The hamster accessor shares its number with the data creator. A scene holds both, so a
    // lookup of the accessor has to pass over the creator rather than take the first child.
    static constexpr int DATA_CLASS_CREATOR = 800;
    static constexpr int DATA_CLASS_HAMSTER_ACCESSOR = 800;
    static constexpr int DATA_CLASS_STAR_ACCESSOR = 801;
    static constexpr int DATA_CLASS_HAMSTER_GOLDEN = 802;
    static constexpr int DATA_CLASS_HAMSTER_DJUNGA = 803;
    static constexpr int DATA_CLASS_HAMSTER_ROBORO = 804;
    static constexpr int DATA_CLASS_HAMSTER_CANBEL = 805;
    static constexpr int DATA_CLASS_HAMSTER_BLACK = 806;
};

} // namespace data
