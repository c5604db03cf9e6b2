/*
 * Holds the one table that ties a kind index to its names, catalogue file, keeper tag and
 * percentages. find looks a row up by index, and kindOfKey goes the other way, from a text to an
 * index.
 */
#include "data/HamsterKindTable.h"

#include "data/DataTag.h"

namespace data {

const std::array<HamsterKindInfo, HamsterKindTable::KIND_NUM>& HamsterKindTable::kinds() {
    // A row's position is its kind index, so reordering rows would attach saved levels to other
    // kinds.
    static constexpr std::array<HamsterKindInfo, KIND_NUM> table{{
        {"golden_", "golden", "ゴールデンハムスター", "ゴールデンハムスター",
         "goldenhamster_json.json", DataTag::DATA_CLASS_HAMSTER_GOLDEN, 80.0f, 3.0f},
        {"djunga_", "djunga", "ジャンガリアンハムスター", "ジャンガリアン",
         "djungahamster_json.json", DataTag::DATA_CLASS_HAMSTER_DJUNGA, 80.0f, 3.0f},
        {"roboro_", "roboro", "ロボロフスキーハムスター", "ロボロフスキー",
         "roborohamster_json.json", DataTag::DATA_CLASS_HAMSTER_ROBORO, 40.0f, 1.0f},
        {"canbel_", "canbel", "キャンベルハムスター", "キャンベルハムスター",
         "canbelhamster_json.json", DataTag::DATA_CLASS_HAMSTER_CANBEL, 40.0f, 1.0f},
        {"black_", "black", "クロハラハムスター", "クロハラハムスター", "blackhamster_json.json",
         DataTag::DATA_CLASS_HAMSTER_BLACK, 0.1f, 0.5f},
    }};
    return table;
}

const HamsterKindInfo* HamsterKindTable::find(int kind) {
    if (kind < 0 || kind >= KIND_NUM) {
        return nullptr;
    }
    return &kinds()[static_cast<std::size_t>(kind)];
}

int HamsterKindTable::kindOfKey(std::string_view text) {
    for (int kind = 0; kind < KIND_NUM; ++kind) {
        // The underscore belongs to the prefix: "golden_bread" gives 0, while
        // "goldenhamster_json.json" matches no row and gives -1.
        if (text.find(kinds()[static_cast<std::size_t>(kind)].prefix) != std::string_view::npos) {
            return kind;
        }
    }
    return -1;
}

} // namespace data
