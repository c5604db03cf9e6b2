/*
 * Describes what each known save key may hold: its type, its bounds or permitted texts, and
 * whether the unset marker is allowed. The table is built once, from the fixed keys, the numbered
 * keys and four keys for each food the keepers list. A caller looks up a key with find, tests a
 * value with the holds overload for its type, and can use describe to put the rule into words. The
 * holds overloads do not look at the type field, so the caller has to pick the one that fits.
 */
#include "data/SaveKeyRange.h"

#include "data/BlackHamsterDataKeeper.h"
#include "data/CanbelHamsterDataKeeper.h"
#include "data/CommonConstData.h"
#include "data/CommonDataKey.h"
#include "data/DataKey.h"
#include "data/DjungaHamsterDataKeeper.h"
#include "data/GameConstData.h"
#include "data/GoldenHamsterDataKeeper.h"
#include "data/HamsterBridgeData.h"
#include "data/RoboroHamsterDataKeeper.h"
#include "engine/Ref.h"
#include "lib/Language.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

namespace data {

namespace {

using Type = engine::SettingsStore::Type;

// Bounds are kept as double for whole and fractional keys alike; a double holds each int value
// exactly.
constexpr double kIntMax = INT_MAX;
// Wall-clock seconds are kept in 64 bits.
constexpr double kSecondsMax = 9007199254740992.0; // 2^53: exact in a JSON number

// With unset true, the INIT_VALUE_INT marker is accepted in addition to low..high.
SaveKeyRange ints(double low, double high, bool unset = false) {
    SaveKeyRange r;
    r.type = Type::Int;
    r.low = low;
    r.high = high;
    r.unsetAllowed = unset;
    return r;
}

SaveKeyRange floats(double low, double high) {
    SaveKeyRange r;
    r.type = Type::Float;
    r.low = low;
    r.high = high;
    return r;
}

// A flag has no bounds; its type says everything.
SaveKeyRange flag() {
    SaveKeyRange r;
    r.type = Type::Bool;
    return r;
}

SaveKeyRange text(std::size_t maxLength) {
    SaveKeyRange r;
    r.type = Type::String;
    r.maxLength = maxLength;
    return r;
}

// Assigning to the same key twice keeps the later range, so a repeated entry would silently
// replace the earlier one.
std::map<std::string, SaveKeyRange> buildTable() {
    const int kinds = GameConstData::HAMSTER_MAX_KIND;
    const int stars = GameConstData::MAX_STAR_NUM;
    constexpr int kCameras = 6;
    std::map<std::string, SaveKeyRange> t;
    // Both ends are included: first 0 and last kinds - 1 give the suffixes "_0" to "_4" for five
    // kinds, while the star flags run from "_1". The spelling must match the numbered keys in the
    // save data, or lookups will miss them.
    const auto indexed = [&t](const std::string& base, int first, int last, SaveKeyRange range) {
        for (int i = first; i <= last; ++i) {
            t[base + "_" + std::to_string(i)] = range;
        }
    };

    // Kept but never read: any whole number the int range holds.
    t[DataKey::DATAKEY_INT_DIFFICULTY_OPEN] = ints(INT_MIN, kIntMax);
    t[DataKey::DATAKEY_INT_DIFFICULTY_SELECT] = ints(INT_MIN, kIntMax);
    t[DataKey::DATAKEY_INT_LIVECAMERA_KIND] = ints(0, kinds - 1);
    indexed(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, 0, kinds - 1,
            ints(1, GameConstData::MAX_HAMSTER_LEVEL));
    indexed(DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER, 0, kinds - 1, ints(0, kIntMax));
    // The limit is written out as 50, whereas InitSaveData takes GameConstData::MAX_NEGLECT, so
    // the two have to be kept in step.
    indexed(DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER, 0, kinds - 1, ints(0, 50));
    t[DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM] = ints(1, kinds);
    t[DataKey::DATAKEY_INT_HAMSTER_CATCH_NUM] = ints(0, kIntMax);
    t[DataKey::DATAKEY_INT_LEVEL_STAR] = ints(1, 10);
    t[DataKey::DATAKEY_INT_EXP_STAR] = ints(0, kIntMax);
    t[DataKey::DATAKEY_FLOAT_SIZE_STAR] = floats(0, GameConstData::MAX_STAR_SCALE);
    // Pages of five stars each.
    t[DataKey::DATAKEY_INT_BOX_STAR] = ints(0, stars / GameConstData::STAR_BOX_INTO_NUM - 1);
    // No star growing is stored as the unset marker, which lies below 1 and therefore needs the
    // third argument.
    t[DataKey::DATAKEY_INT_GROW_STAR] = ints(1, stars, true);
    t[DataKey::DATAKEY_BOOL_STAR_ANIMATION] = flag();
    indexed(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, 1, stars, flag());
    t[DataKey::DATAKEY_INT_POINT_HAMSTER] = ints(0, kIntMax);
    t[DataKey::DATAKEY_INT_POINT_HAMSTER_ADD] = ints(0, kIntMax);
    t[DataKey::DATAKEY_BOOL_FEVER] = flag();
    t[DataKey::DATAKEY_BOOL_FEVER_EYECATCH_START] = flag();
    t[DataKey::DATAKEY_INT_FEVER_START_TIME] = ints(0, kSecondsMax, true);
    t[DataKey::DATAKEY_INT_GROW_PAGE] = ints(0, kinds - 1);
    t[DataKey::DATAKEY_INT_ALBUM_PAGE] = ints(0, 1);
    t[DataKey::DATAKEY_INT_CAMERA_OPEN] = ints(2, kCameras);
    // A camera's wait is never longer than a day, whatever the fever does to it.
    indexed(DataKey::DATAKEY_FLOAT_MULTI_CAMERA_SEC, 0, kCameras - 1, floats(0, 86400));
    indexed(DataKey::DATAKEY_INT_MULTI_CAMERA_HAMSTER, 0, kCameras - 1, ints(0, kinds - 1, true));
    for (const std::string* key :
         {&DataKey::DATAKEY_BOOL_LIVECAMERA_POP, &DataKey::DATAKEY_BOOL_EYECATCH_GROW_LEVELUP,
          &DataKey::DATAKEY_BOOL_EYECATCH_STAR_LEVELUP, &DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN,
          &DataKey::DATAKEY_BOOL_EYECATCH_FEVER, &DataKey::DATAKEY_BOOL_EYECATCH_STAR3_SUCCESS,
          &DataKey::DATAKEY_BOOL_TUTORIAL_START, &DataKey::DATAKEY_BOOL_ENDING_HAMSTER,
          &DataKey::DATAKEY_BOOL_ENDING_PANEL, &DataKey::DATAKEY_BOOL_ENDING_END,
          &DataKey::DATAKEY_BOOL_ADMOVIE_PUSH}) {
        t[*key] = flag();
    }
    t[DataKey::DATAKEY_INTERSTITIAL_COUNT] = ints(0, kIntMax);

    t[CommonDataKey::DATAKEY_INT_VERSION] = ints(0, 100);
    t[CommonDataKey::DATAKEY_BOOL_SOUND] = flag();
    t[CommonDataKey::DATAKEY_STR_RESUME_BGM_NAME] = text(64);
    t[CommonDataKey::DATAKEY_BOOL_REVIEW_END] = flag();
    t[CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER] = flag();
    // Just under the largest finite float, about 3.4028e38, so in practice only the sign and
    // finiteness are limited.
    t[CommonDataKey::DATAKEY_FLOAT_PLAY_TIME] = floats(0, 3.4e38);
    t[CommonDataKey::DATAKEY_INT_TOTAL_PLAY_NUM] = ints(0, kIntMax);
    t[CommonDataKey::DATAKEY_INT_PAUSE_TIME] = ints(0, kSecondsMax);
    // The player's language, outside the key table: absent means no choice.
    SaveKeyRange language = text(2);
    // The list decides which values pass, but the length limit of 2 is tested first, so adding a
    // longer code means raising that limit as well.
    language.texts = {"ja", "en"};
    t[lib::Language::DATAKEY_STR_LANGUAGE] = language;

    // Every food of the catalogue: its four keys.
    std::vector<engine::RefPtr<BaseHamsterDataKeeper>> keepers = {
        GoldenHamsterDataKeeper::create(), DjungaHamsterDataKeeper::create(),
        RoboroHamsterDataKeeper::create(), CanbelHamsterDataKeeper::create(),
        BlackHamsterDataKeeper::create()};
    // The keepers are needed only while their foods are listed. The RefPtr vector holds a
    // reference to each until the function returns.
    for (const engine::RefPtr<BaseHamsterDataKeeper>& keeper : keepers) {
        // If a keeper could not be created, its foods get no entries, and find returns nullptr for
        // their keys.
        if (!keeper) {
            continue;
        }
        for (int i = 0; i < keeper->getDataCount(); ++i) {
            const std::string& food = keeper->getData(i)->getSaveKey();
            // These suffixes repeat the ones HamsterDataAccessor::changeHamsterDataKey builds, so
            // "roboro_corn" yields "roboro_corn_appear" and its three companions.
            t[food + "_appear"] = flag();
            t[food + "_count"] = ints(0, kIntMax);
            t[food + "_new"] = flag();
            t[food + "_update"] = ints(0, 1);
        }
    }
    return t;
}

// Nine significant digits are enough to tell any two floats apart, and the longest result fits
// well within 32 characters.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

} // namespace

// The first call builds the table, creating the food keepers on the way; later calls only search
// it. The table lives until the program ends, so the returned pointer can be kept. nullptr means
// the key is not listed.
const SaveKeyRange* SaveKeyRange::find(const std::string& key) {
    static const std::map<std::string, SaveKeyRange> table = buildTable();
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

// The marker is tested first because it usually lies outside the bounds: -999 passes for a
// camera's hamster but not for a level.
bool SaveKeyRange::holds(std::int64_t value) const {
    if (unsetAllowed && value == CommonConstData::INIT_VALUE_INT) {
        return true;
    }
    const double v = static_cast<double>(value);
    return v >= low && v <= high;
}

// NaN and both infinities are refused whatever the bounds, and the unset marker gets no exception
// here.
bool SaveKeyRange::holds(float value) const {
    return std::isfinite(value) && value >= low && value <= high;
}

bool SaveKeyRange::holds(const std::string& value) const {
    if (value.size() > maxLength) {
        return false;
    }
    // A listed text must match exactly, including case, so the control-character test below is not
    // needed for it.
    if (!texts.empty()) {
        return std::find(texts.begin(), texts.end(), value) != texts.end();
    }
    // The unsigned type matters: where char is signed, the bytes of non-ASCII text would be
    // negative, fall below 0x20 and be refused as control characters.
    for (unsigned char c : value) {
        if (c < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

std::string SaveKeyRange::describe() const {
    switch (type) {
    case Type::Bool:
        return "true or false";
    case Type::String:
        if (!texts.empty()) {
            std::string list;
            for (const std::string& t : texts) {
                // The first text opens with a quote and later ones with " or " before it, so the
                // language key reads as "ja" or "en", quotes included.
                list += (list.empty() ? "\"" : " or \"") + t + "\"";
            }
            return list;
        }
        return "a text of at most " + std::to_string(maxLength) +
               " bytes without control characters";
    default:
        break;
    }
    // Whole-number keys read as whole numbers ("0..2147483647", not "2.14748365e+09").
    const auto bound = [this](double value) {
        // The cast drops the decimals that to_string would print for a double, such as
        // "50.000000".
        return type == Type::Int ? std::to_string(static_cast<std::int64_t>(value)) : number(value);
    };
    const std::string span = bound(low) + ".." + bound(high);
    // For a camera's hamster with five kinds this gives "-999 or 0..4"; without the marker it is
    // just "0..4".
    return unsetAllowed ? std::to_string(CommonConstData::INIT_VALUE_INT) + " or " + span : span;
}

} // namespace data
