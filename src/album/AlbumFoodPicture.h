#pragma once

#include <string>

namespace data {
class HamsterBridgeData;
}

namespace engine {
class Sprite;
}

namespace album {

// The kind (0..4) of a food, taken from its save key: the key comes from the program's own food
// lists, while the image name comes from the catalogue file and is empty when the file lacks the
// food. -1 when the key names no kind.
int albumFoodKind(const data::HamsterBridgeData& food);

// Whether the food can be drawn: its kind is known and the catalogue gave it an image name.
bool hasFoodPicture(const data::HamsterBridgeData& food);

// The file-name word of a rarity: "normal", "rare", "sr", "ssr" for "N", "R", "SR", "SSR", and
// "" for any other word.
std::string albumRarityWord(const std::string& rarity);

// A sprite of the food's "chara_" frame, loading its kind's food sheet first; nullptr for a food
// without a picture. The caller adds it.
engine::Sprite* createFoodPicture(const data::HamsterBridgeData& food);

} // namespace album
