#pragma once

#include <array>
#include <string>
#include <string_view>

namespace data {

// The fixed facts of the five hamster kinds, in kind-index order (the order of every per-kind
// save key): 0 golden, 1 djunga, 2 roboro, 3 canbel, 4 black.
struct HamsterKindInfo {
    std::string_view prefix;    // start of the kind's food save keys and picture names
    std::string_view imageWord; // the word in the kind's file names
    std::string_view jsonFile;  // the kind's catalogue file
    int keeperTag;              // DataTag of the kind's data keeper
    float basePercent;          // percent at level 1
    float stepPercent;          // added per level above 1
};

class HamsterKindTable {
public:
    static constexpr int KIND_NUM = 5;

    static const std::array<HamsterKindInfo, KIND_NUM>& kinds();
    // The entry of a kind index, or nullptr outside 0..4.
    static const HamsterKindInfo* find(int kind);
    // The kind's full name, and the short form the food records carry, in the current language
    // (the string tables' "hamster.<image word>.name" and ".short"); "" outside 0..4.
    static std::string nameOf(int kind);
    static std::string shortNameOf(int kind);
    // The first kind, in index order, whose prefix occurs anywhere in `text`; -1 when none does.
    static int kindOfKey(std::string_view text);
};

} // namespace data
