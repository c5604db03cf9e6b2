/*
 * Finds a food's picture from two sources: the save key gives the kind, which names the sheet, and
 * the catalogue's image name gives the frame in it.
 */
#include "album/AlbumFoodPicture.h"

#include "data/HamsterBridgeData.h"
#include "data/HamsterDataAccessor.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace album {

int albumFoodKind(const data::HamsterBridgeData& food) {
    return data::HamsterDataAccessor::changeSaveKeyToIndex(food.getSaveKey());
}

bool hasFoodPicture(const data::HamsterBridgeData& food) {
    return !food.getImageName().empty() &&
           !data::HamsterDataAccessor::getHamsterImage(albumFoodKind(food)).empty();
}

// The match is exact and case-sensitive: "SR" gives "sr", but "sr" gives "".
std::string albumRarityWord(const std::string& rarity) {
    if (rarity == "N") {
        return "normal";
    }
    if (rarity == "R") {
        return "rare";
    }
    if (rarity == "SR") {
        return "sr";
    }
    if (rarity == "SSR") {
        return "ssr";
    }
    return "";
}

engine::Sprite* createFoodPicture(const data::HamsterBridgeData& food) {
    if (!hasFoodPicture(food)) {
        return nullptr;
    }
    const std::string sheet =
        "chara_hamster_food_" + data::HamsterDataAccessor::getHamsterImage(albumFoodKind(food));
    // The frames must be in the cache before the next line looks one up by name. An image name
    // "x.png" asks for the frame "chara_x.png".
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet + ".plist", sheet + ".png");
    return engine::Sprite::createWithSpriteFrameName("chara_" + food.getImageName());
}

} // namespace album
