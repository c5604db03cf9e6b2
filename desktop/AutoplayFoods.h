#pragma once

#include <string>
#include <vector>

namespace desktop {

// The foods of the five catalogue files as the bot needs them: the save key whose "_count" key
// the harvest raises, and the rarity word told from the points per piece (the catalogue keeps
// each rarity in its own band of points).
struct AutoplayFood {
    std::string key;
    std::string rarity;
};

// Every food of the catalogue files found through the asset search paths, in file order; the
// files that cannot be read are left out.
std::vector<AutoplayFood> loadAutoplayFoods();

// "N", "R", "SR" or "SSR" for a food worth `points` a piece.
std::string rarityForPoints(int points);

} // namespace desktop
