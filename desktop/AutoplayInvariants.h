#pragma once

#include "AutoplayFoods.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// What must hold in the store on every frame of play, whatever the player does. check() reads
// the store only; each call costs a few dozen in-memory reads.
class AutoplayInvariants {
public:
    static constexpr long long kMaxBalance = 999999999;

    explicit AutoplayInvariants(std::vector<AutoplayFood> foods);

    // The first rule broken now, or nothing. Food counts are compared with the last call.
    std::optional<std::string> check();

    // Points in hand plus every point poured into experience (the five kinds and the star being
    // grown): a pour moves points between the two, so this stays the same across one.
    static long long pouredTotal();
    // Starts a pour; endPour() then reports the points that appeared or vanished, if any.
    void beginPour();
    std::optional<std::string> endPour();
    bool pouring() const { return pourStart_.has_value(); }

    const std::vector<AutoplayFood>& foods() const { return foods_; }
    // The stored "_count" of every food, by save key, as the last check() saw it.
    const std::map<std::string, int>& foodCounts() const { return counts_; }

private:
    std::vector<AutoplayFood> foods_;
    std::map<std::string, int> counts_;
    std::optional<long long> pourStart_;
};

// Every key of the store as KEY=VALUE lines, for a failure report.
std::string storeSnapshot();

} // namespace desktop
