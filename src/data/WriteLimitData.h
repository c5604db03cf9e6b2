#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace data {

// The bounds that writes of a few keys are clamped to. Rows apply to every stored key that
// contains the row's base key, so "HamsterLevel" also bounds HamsterLevel_0..HamsterLevel_4.
class WriteLimitData {
public:
    struct LIMITDATA {
        std::string key; // base key, matched anywhere inside the written key
        int max;         // inclusive
        int min;         // inclusive
    };

    // The integer rows, first match wins.
    std::vector<LIMITDATA> integerLimits() const;

    // The value after the integer rows (unchanged when none applies).
    int writeLimitIntegerData(const std::string& key, int value) const;
    // The same for a whole number in 64 bits; a row's bounds hold it to the int range.
    std::int64_t writeLimitInteger64Data(const std::string& key, std::int64_t value) const;
    // The value after the float limit, which bounds "StarSize" only (exact key).
    float writeLimitFloatData(const std::string& key, float value) const;
    // The clamped value when the row applies to key, else CommonConstData::INIT_VALUE.
    float isLimit(const std::string& key, const LIMITDATA& row, float value) const;
    LIMITDATA packSturct(const std::string& key, int max, int min) const;

    // The clamped value when the row applies to key, else nothing. Unlike isLimit() this cannot
    // mistake a row whose bound is -999 for "no row".
    static std::optional<int> clampByRow(const std::string& key, const LIMITDATA& row, int value);
};

} // namespace data
