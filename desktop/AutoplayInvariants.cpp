/*
 * Checks the store against the ranges the game must keep and tells the first breach as text. Food
 * counts carry over from one check to the next, starting from the stored values at construction,
 * so a rise becomes the new base and a fall is a breach. The pour check is a pair of calls around
 * a pour: beginPour() saves a total, endPour() compares and drops it.
 */
#include "AutoplayInvariants.h"

#include "data/DataKey.h"
#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"

#include <cmath>
#include <sstream>

namespace desktop {

namespace {

using data::DataKey;
constexpr int kKinds = 5;

engine::SettingsStore& store() {
    return engine::SettingsStore::instance();
}

std::string indexed(const std::string& key, int i) {
    return key + "_" + std::to_string(i);
}

std::string outOfRange(const std::string& what, double value, double low, double high) {
    std::ostringstream s;
    s << what << " is " << value << ", outside " << low << " to " << high;
    return s.str();
}

} // namespace

AutoplayInvariants::AutoplayInvariants(std::vector<AutoplayFood> foods) : foods_(std::move(foods)) {
    // Walks the member, since the parameter has been moved from. A key listed twice shares one
    // entry in the counts.
    for (const AutoplayFood& food : foods_) {
        counts_[food.key] = store().getInt(food.key + "_count");
    }
}

long long AutoplayInvariants::pouredTotal() {
    // The sum is a long long from the start, so adding the int values cannot overflow an int.
    // Pouring 300 from a balance of 1000 into a kind with 200 experience gives 1200 before and 700
    // + 500 = 1200 after.
    long long total = store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER);
    for (int k = 0; k < kKinds; ++k) {
        total += store().getInt(indexed(DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER, k));
    }
    return total + store().getInt(DataKey::DATAKEY_INT_EXP_STAR);
}

void AutoplayInvariants::beginPour() {
    pourStart_ = pouredTotal();
}

std::optional<std::string> AutoplayInvariants::endPour() {
    if (!pourStart_) {
        return std::nullopt;
    }
    const long long before = *pourStart_;
    // Dropped before the comparison, so a mismatch is told once and pouring() is false afterwards
    // on either result.
    pourStart_.reset();
    const long long after = pouredTotal();
    if (after == before) {
        return std::nullopt;
    }
    std::ostringstream s;
    s << "points not conserved across a pour: balance + experience was " << before << ", now "
      << after;
    return s.str();
}

std::optional<std::string> AutoplayInvariants::check() {
    const int balance = store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER);
    if (balance < 0 || balance > kMaxBalance) {
        return outOfRange("the balance", balance, 0, static_cast<double>(kMaxBalance));
    }
    for (int k = 0; k < kKinds; ++k) {
        const int level = store().getInt(indexed(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, k));
        if (level < 1 || level > 10) {
            return outOfRange("the level of kind " + std::to_string(k), level, 1, 10);
        }
    }
    const int starLevel = store().getInt(DataKey::DATAKEY_INT_LEVEL_STAR);
    if (starLevel < 1 || starLevel > 10) {
        return outOfRange("the star level", starLevel, 1, 10);
    }
    const float size = store().getFloat(DataKey::DATAKEY_FLOAT_SIZE_STAR);
    // Written as a negated range so that NaN, which fails both comparisons, counts as a breach.
    // The margin forgives float rounding: 0.09995 passes, 0.0995 does not.
    if (!(size >= 0.1f - 1e-4f && size <= 1.0f + 1e-4f)) {
        return outOfRange("the star size", size, 0.1, 1.0);
    }
    const int cameras = store().getInt(DataKey::DATAKEY_INT_CAMERA_OPEN);
    if (cameras < 2 || cameras > 6) {
        return outOfRange("the open-camera count", cameras, 2, 6);
    }
    const int kinds = store().getInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM);
    if (kinds < 2 || kinds > 5) {
        return outOfRange("the unlocked kinds", kinds, 2, 5);
    }
    for (auto& [key, last] : counts_) {
        const int now = store().getInt(key + "_count");
        if (now < last) {
            return "the count of " + key + " fell from " + std::to_string(last) + " to " +
                   std::to_string(now);
        }
        // Reached only when the count did not fall: 7 then 9 passes and sets the base to 9, so a
        // later 8 fails. After a fall the old base stays, and the next check reports it again.
        last = now;
    }
    const engine::TextureCache& cache = engine::TextureCache::instance();
    if (cache.placeholderCount() > 0) {
        std::string names;
        for (const std::string& name : cache.placeholderNames()) {
            names += " " + name;
        }
        return "a placeholder picture was drawn for:" + names;
    }
    return std::nullopt;
}

std::string storeSnapshot() {
    std::string text;
    for (const engine::SettingsStore::Entry& entry : store().entries()) {
        text += entry.key + "=" + entry.value + "\n";
    }
    return text;
}

} // namespace desktop
