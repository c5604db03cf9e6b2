/*
 * Fills a food record from its catalogue entry, one field at a time, and logs whatever it refuses.
 * An entry runs through three calls in order: sendJSONDataKey starts it and clears the list of
 * seen fields, addJSONData checks and stores each field, and endJSONData compares the seen fields
 * with the required ones. key_ and seenFields_ carry the current entry between these calls, so
 * entries cannot be interleaved on one object. Records that are not HamsterBridgeData pass through
 * all three untouched.
 */
#include "data/HamsterJSONInfo.h"

#include "data/HamsterBridgeData.h"
#include "data/HamsterKindTable.h"
#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace data {

namespace {

using JsonSplit = lib::tool::JsonSplit;

// Every field a food needs; a missing one leaves a hole on some screen.
constexpr std::array<std::string_view, 5> kFields = {"food", "point", "image_name", "effect_kind",
                                                     "sound"};

constexpr std::array<std::string_view, 2> kEffectKinds = {"move_row", "move_col"};

} // namespace

HamsterJSONInfo* HamsterJSONInfo::create() {
    return engine::createAutoreleased<HamsterJSONInfo>();
}

bool HamsterJSONInfo::init() {
    if (!BaseJSONInfo::init()) {
        return false;
    }
    for (const auto& kind : HamsterKindTable::kinds()) {
        addJSONFile(std::string(kind.jsonFile));
    }
    return true;
}

// The entry state is reset before the record's class is checked, so nothing from the previous
// entry remains even when this record is skipped.
void HamsterJSONInfo::sendJSONDataKey(const std::string& key, BaseBridgeData* record) {
    key_ = key;
    seenFields_.clear();
    auto* food = dynamic_cast<HamsterBridgeData*>(record);
    if (food == nullptr) {
        return;
    }
    food->setSaveKey(key);
    if (const int kind = HamsterKindTable::kindOfKey(key); kind >= 0) {
        food->setHamsterName(HamsterKindTable::shortNameOf(kind));
    }
    // A key found in several files is only reported here; the record is still filled.
    const std::vector<std::string> sources = getJsonSplit()->getSourcesOf(key);
    if (sources.size() > 1) {
        engine::log("カタログ %s の %s が %zu 回ある: %s のものを使う", sources[1].c_str(),
                    key.c_str(), sources.size(), sources[0].c_str());
    }
}

void HamsterJSONInfo::addJSONData(const JsonSplit::JSON_DATA& field, BaseBridgeData* record) {
    auto* food = dynamic_cast<HamsterBridgeData*>(record);
    if (food == nullptr) {
        return;
    }
    if (std::find(kFields.begin(), kFields.end(), field.name) == kFields.end()) {
        return;
    }
    if (std::find(seenFields_.begin(), seenFields_.end(), field.name) != seenFields_.end()) {
        reject(field.name, "二度目 (最初のものを使う)");
        return;
    }
    // Noted before the value is checked. A field that is then rejected still counts as seen: a
    // later duplicate cannot replace it, and endJSONData does not report it a second time as
    // missing.
    seenFields_.push_back(field.name);
    if (field.name == "point") {
        if (const int point = checkedPoint(field); point >= 0) {
            food->setPoint(point);
        }
        return;
    }
    if (!checkedText(field)) {
        return;
    }
    if (field.name == "food") {
        food->setFood(field.value);
    } else if (field.name == "image_name") {
        food->setImageName(field.value);
    } else if (field.name == "sound") {
        food->setSoundName(field.value);
    } else if (field.name == "effect_kind") {
        std::vector<std::string> kinds;
        // Unknown pieces are dropped one by one and the rest kept: "move_row,jump,move_col" stores
        // move_row and move_col and logs once. If no piece is known, the record gets an empty
        // list.
        for (std::string& kind : splitEffectKind(field.value)) {
            if (isKnownEffectKind(kind)) {
                kinds.push_back(std::move(kind));
            } else {
                reject(field.name, "知らない効果");
            }
        }
        food->setEffectKind(kinds);
    }
}

void HamsterJSONInfo::endJSONData(const std::string& key, BaseBridgeData* record) {
    if (dynamic_cast<HamsterBridgeData*>(record) == nullptr ||
        getJsonSplit()->getDocumentCount() == 0) {
        // Without any file the lookup has already said so.
        return;
    }
    // An empty source means the entry was not found in any file, so one line is logged for the
    // entry instead of one for each of the five fields.
    if (getJsonSplit()->getLastSource().empty()) {
        engine::log("カタログのどのファイルにも %s がない", key.c_str());
        return;
    }
    for (std::string_view name : kFields) {
        if (std::find(seenFields_.begin(), seenFields_.end(), name) == seenFields_.end()) {
            reject(std::string(name), "ない");
        }
    }
}

void HamsterJSONInfo::reject(const std::string& field, const char* reason) const {
    engine::log("カタログ %s の %s の %s を使わない: %s", getJsonSplit()->getLastSource().c_str(),
                key_.c_str(), field.c_str(), reason);
}

int HamsterJSONInfo::checkedPoint(const JsonSplit::JSON_DATA& field) const {
    double value = 0;
    if (field.type == JsonSplit::JSON_TYPE_NUMBER) {
        // The text is printed with 6 digits ("1e+11"): read it whole, not its leading digits.
        value = std::strtod(field.value.c_str(), nullptr);
    } else if (field.type == JsonSplit::JSON_TYPE_STRING) {
        // This first conversion only tells whether any digits were read, since parsePoint returns
        // 0 both for "0" and for "abc". "12abc" passes and gives 12; "abc" leaves end at the start
        // and is rejected.
        char* end = nullptr;
        std::strtol(field.value.c_str(), &end, 10);
        if (end == field.value.c_str()) {
            reject(field.name, "数でない");
            return -1;
        }
        value = parsePoint(field.value);
    } else {
        reject(field.name, "型が違う");
        return -1;
    }
    // The finite test is needed for NaN, which would slip through both comparisons and reach the
    // cast to int. A digit string too long for an int arrives here as INT_MAX from parsePoint and
    // so is rejected as too large.
    if (!std::isfinite(value) || value > MAX_POINT) {
        reject(field.name, "大きすぎる");
        return -1;
    }
    if (value < 0) {
        reject(field.name, "負の値");
        return -1;
    }
    // The value now lies in 0..MAX_POINT, so the cast cannot overflow; a fraction is cut off, 12.7
    // becoming 12.
    return static_cast<int>(value);
}

bool HamsterJSONInfo::checkedText(const JsonSplit::JSON_DATA& field) const {
    if (field.type != JsonSplit::JSON_TYPE_STRING) {
        reject(field.name, "型が違う");
        return false;
    }
    if (field.value.empty()) {
        reject(field.name, "空");
        return false;
    }
    // The limit counts bytes, so text in multi-byte characters reaches it sooner. Exactly 256
    // bytes still pass.
    if (field.value.size() > MAX_TEXT_BYTES) {
        reject(field.name, "長すぎる");
        return false;
    }
    return true;
}

int HamsterJSONInfo::parsePoint(const std::string& text) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str()) {
        return 0;
    }
    // strtol itself stops at the limits of long. These two tests matter where long is wider than
    // int, as a plain cast would change the value there.
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

std::vector<std::string> HamsterJSONInfo::splitEffectKind(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // For "a,,b" the pieces start at 0, 2 and 3; the middle one is empty and dropped. The last
    // piece has no comma, so the text's end stands in for it, which moves start past the size and
    // ends the loop.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            comma = text.size();
        }
        if (comma > start) {
            pieces.push_back(text.substr(start, comma - start));
        }
        start = comma + 1;
    }
    return pieces;
}

bool HamsterJSONInfo::isKnownEffectKind(const std::string& kind) {
    return std::find(kEffectKinds.begin(), kEffectKinds.end(), kind) != kEffectKinds.end();
}

} // namespace data
