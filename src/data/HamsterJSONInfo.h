#pragma once

#include "data/BaseJSONInfo.h"

#include <string>
#include <vector>

namespace data {

// Reads the five hamster catalogue files, opened in kind order on creation, into food records.
//
// Entries are checked as they are read: a field of the wrong type, an empty or overlong text, a
// point that is no number, negative or above MAX_POINT, an unknown effect kind, a field or entry
// given twice, and a field or entry that is missing are each logged with the file, the entry and
// the field. A rejected field leaves the record's value empty (point 0), so the food stays in its
// place in the list and the screens play on with what is sound.
class HamsterJSONInfo : public BaseJSONInfo {
public:
    // Far above any shipped food; keeps point x count x foods well inside an int.
    static constexpr int MAX_POINT = 100000;
    // Longer texts are no names but damaged or hostile data.
    static constexpr std::size_t MAX_TEXT_BYTES = 256;

    static HamsterJSONInfo* create();
    bool init() override;

    // Sets the save key and, from the first kind prefix found in it, the short kind name.
    void sendJSONDataKey(const std::string& key, BaseBridgeData* record) override;
    // "food", "point", "image_name", "effect_kind" and "sound" fill the record when sound; other
    // names are ignored, as is a record of another class.
    void addJSONData(const lib::tool::JsonSplit::JSON_DATA& field, BaseBridgeData* record) override;
    // Logs the fields the entry lacked, or the entry itself when no file holds it.
    void endJSONData(const std::string& key, BaseBridgeData* record) override;

    // The leading decimal integer of a text ("12", "12abc", " -3"); 0 when it does not start with
    // a number; out-of-range values are held at the int limits.
    static int parsePoint(const std::string& text);
    // The pieces between commas, empty pieces dropped.
    static std::vector<std::string> splitEffectKind(const std::string& text);
    // Whether the harvest knows how to play an effect of this name.
    static bool isKnownEffectKind(const std::string& kind);

private:
    // Logs one rejected field of the current entry.
    void reject(const std::string& field, const char* reason) const;
    // The point a field gives, or -1 (logged) when it is not a sound point.
    int checkedPoint(const lib::tool::JsonSplit::JSON_DATA& field) const;
    // Whether a text field is a non-empty string of sane length (logged when not).
    bool checkedText(const lib::tool::JsonSplit::JSON_DATA& field) const;

    std::string key_;                     // the entry being read
    std::vector<std::string> seenFields_; // the known fields already taken from it
};

} // namespace data
