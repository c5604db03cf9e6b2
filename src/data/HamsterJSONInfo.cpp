#include "data/HamsterJSONInfo.h"

#include "data/HamsterBridgeData.h"
#include "data/HamsterKindTable.h"

#include <climits>
#include <cstdlib>

namespace data {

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

void HamsterJSONInfo::sendJSONDataKey(const std::string& key, BaseBridgeData* record) {
    auto* food = dynamic_cast<HamsterBridgeData*>(record);
    if (food == nullptr) {
        return;
    }
    food->setSaveKey(key);
    if (const auto* kind = HamsterKindTable::find(HamsterKindTable::kindOfKey(key))) {
        food->setHamsterName(std::string(kind->shortName));
    }
}

void HamsterJSONInfo::addJSONData(const lib::tool::JsonSplit::JSON_DATA& field,
                                  BaseBridgeData* record) {
    auto* food = dynamic_cast<HamsterBridgeData*>(record);
    if (food == nullptr) {
        return;
    }
    if (field.name == "food") {
        food->setFood(field.value);
    } else if (field.name == "point") {
        food->setPoint(parsePoint(field.value));
    } else if (field.name == "image_name") {
        food->setImageName(field.value);
    } else if (field.name == "effect_kind") {
        food->setEffectKind(splitEffectKind(field.value));
    } else if (field.name == "sound") {
        food->setSoundName(field.value);
    }
}

int HamsterJSONInfo::parsePoint(const std::string& text) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str()) {
        return 0;
    }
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

} // namespace data
