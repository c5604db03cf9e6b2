/*
 * Holds the constant facts of each hamster kind and finds them by index or by a prefix inside a
 * key. A kind's index is its position in the table, and since save keys are numbered by it,
 * reordering rows would attach stored levels to other hamsters. Names are not stored here but
 * looked up as texts on each call.
 */
#include "data/HamsterKindTable.h"

#include "data/DataTag.h"
#include "lib/Texts.h"

namespace data {

// The table is static, so the reference, and the pointers find hands out, stay valid for the whole
// run.
const std::array<HamsterKindInfo, HamsterKindTable::KIND_NUM>& HamsterKindTable::kinds() {
    static constexpr std::array<HamsterKindInfo, KIND_NUM> table{{
        {"golden_", "golden", "goldenhamster_json.json", DataTag::DATA_CLASS_HAMSTER_GOLDEN, 80.0f,
         3.0f},
        {"djunga_", "djunga", "djungahamster_json.json", DataTag::DATA_CLASS_HAMSTER_DJUNGA, 80.0f,
         3.0f},
        {"roboro_", "roboro", "roborohamster_json.json", DataTag::DATA_CLASS_HAMSTER_ROBORO, 40.0f,
         1.0f},
        {"canbel_", "canbel", "canbelhamster_json.json", DataTag::DATA_CLASS_HAMSTER_CANBEL, 40.0f,
         1.0f},
        {"black_", "black", "blackhamster_json.json", DataTag::DATA_CLASS_HAMSTER_BLACK, 0.1f,
         0.5f},
    }};
    return table;
}

const HamsterKindInfo* HamsterKindTable::find(int kind) {
    if (kind < 0 || kind >= KIND_NUM) {
        return nullptr;
    }
    return &kinds()[static_cast<std::size_t>(kind)];
}

namespace {

std::string kindText(int kind, const char* form) {
    const HamsterKindInfo* info = HamsterKindTable::find(kind);
    if (info == nullptr) {
        return {};
    }
    return lib::Texts::get("hamster." + std::string(info->imageWord) + "." + form);
}

} // namespace

std::string HamsterKindTable::nameOf(int kind) {
    return kindText(kind, "name");
}

std::string HamsterKindTable::shortNameOf(int kind) {
    return kindText(kind, "short");
}

// Table order decides, not position in the text: one holding "black_" followed by "golden_" still
// gives 0.
int HamsterKindTable::kindOfKey(std::string_view text) {
    for (int kind = 0; kind < KIND_NUM; ++kind) {
        if (text.find(kinds()[static_cast<std::size_t>(kind)].prefix) != std::string_view::npos) {
            return kind;
        }
    }
    return -1;
}

} // namespace data
