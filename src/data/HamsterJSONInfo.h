#pragma once

#include "data/BaseJSONInfo.h"

#include <string>
#include <vector>

namespace data {

// Reads the five hamster catalogue files, opened in kind order on creation, into food records.
class HamsterJSONInfo : public BaseJSONInfo {
public:
    static HamsterJSONInfo* create();
    bool init() override;

    // Sets the save key and, from the first kind prefix found in it, the short kind name.
    void sendJSONDataKey(const std::string& key, BaseBridgeData* record) override;
    // "food", "point", "image_name", "effect_kind" and "sound" fill the record; other names are
    // ignored, as is a record of another class.
    void addJSONData(const lib::tool::JsonSplit::JSON_DATA& field, BaseBridgeData* record) override;

    // The leading decimal integer of a text ("12", "12abc", " -3"); 0 when it does not start with
    // a number; out-of-range values are held at the int limits.
    static int parsePoint(const std::string& text);
    // The pieces between commas, empty pieces dropped.
    static std::vector<std::string> splitEffectKind(const std::string& text);
};

} // namespace data
