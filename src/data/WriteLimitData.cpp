/*
 * Clamps a value according to the key it is about to be written under. Integer values go through a
 * short table of rows, where the first row whose base key occurs in the written key decides and
 * the rest are not looked at; the star size has its own float check. A key without a limit gets
 * its value back unchanged. The functions keep no state and write nothing themselves.
 */
#include "data/WriteLimitData.h"

#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"

namespace data {

namespace {

// An empty row key would match every key; such a row is a mistake, not a wildcard.
bool rowApplies(const WriteLimitData::LIMITDATA& row, const std::string& key) {
    return !row.key.empty() && key.find(row.key) != std::string::npos;
}

} // namespace

// Builds the rows on each call. Their order matters for a key that contains both base keys, as the
// earlier row would win.
std::vector<WriteLimitData::LIMITDATA> WriteLimitData::integerLimits() const {
    return {
        packSturct(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, GameConstData::HAMSTER_MAX_KIND, 1),
        packSturct(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, GameConstData::MAX_HAMSTER_LEVEL, 1),
    };
}

int WriteLimitData::writeLimitIntegerData(const std::string& key, int value) const {
    for (const LIMITDATA& row : integerLimits()) {
        // An empty optional means the row does not apply and the search goes on; a clamped 0 still
        // counts as a result, because the test is for presence and not for the number.
        if (std::optional<int> clamped = clampByRow(key, row, value)) {
            return *clamped;
        }
    }
    return value;
}

std::int64_t WriteLimitData::writeLimitInteger64Data(const std::string& key,
                                                     std::int64_t value) const {
    for (const LIMITDATA& row : integerLimits()) {
        if (!rowApplies(row, key)) {
            continue;
        }
        // Compared in 64 bits and not through clampByRow(), whose int parameter would narrow the
        // value first: 4294967297 would typically arrive there as 1 and pass as a low number
        // instead of giving row.max.
        if (value >= row.max) {
            return row.max;
        }
        if (value <= row.min) {
            return row.min;
        }
        return value;
    }
    return value;
}

float WriteLimitData::writeLimitFloatData(const std::string& key, float value) const {
    if (key != DataKey::DATAKEY_FLOAT_SIZE_STAR) {
        return value;
    }
    if (value >= GameConstData::MAX_STAR_SCALE) {
        return GameConstData::MAX_STAR_SCALE;
    }
    if (value <= 0.0f) {
        return 0.0f;
    }
    return value;
}

float WriteLimitData::isLimit(const std::string& key, const LIMITDATA& row, float value) const {
    if (!rowApplies(row, key)) {
        // The sentinel shares the return type with real results, so a caller has to compare
        // against it before using the value.
        return CommonConstData::INIT_VALUE;
    }
    if (value >= static_cast<float>(row.max)) {
        return static_cast<float>(row.max);
    }
    if (value <= static_cast<float>(row.min)) {
        return static_cast<float>(row.min);
    }
    return value;
}

// Takes max before min, in the order of the struct's fields. Both are ints, so swapped arguments
// would compile and give wrong bounds.
WriteLimitData::LIMITDATA WriteLimitData::packSturct(const std::string& key, int max,
                                                     int min) const {
    return LIMITDATA{key, max, min};
}

std::optional<int> WriteLimitData::clampByRow(const std::string& key, const LIMITDATA& row,
                                              int value) {
    if (!rowApplies(row, key)) {
        return std::nullopt;
    }
    // Compared as ints: a float holds only 24 bits, so large values would otherwise be rounded.
    if (value >= row.max) {
        return row.max;
    }
    if (value <= row.min) {
        return row.min;
    }
    return value;
}

} // namespace data
