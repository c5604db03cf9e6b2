/*
 * Maps the rarity word of the caught food to a badge file name and hands the base picture label a
 * sprite made from it. Construction only sets the tag, the result state in which the label is
 * enabled and its place.
 */
#include "harvest/HarvestRareLabel.h"

#include "data/HamsterBridgeData.h"
#include "data/HarvestTag.h"
#include "data/State.h"
#include "engine/Sprite.h"

namespace harvest {

HarvestRareLabel* HarvestRareLabel::create() {
    return engine::createAutoreleased<HarvestRareLabel>();
}

bool HarvestRareLabel::init() {
    if (!HarvestPictureLabel::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_LABEL_RARE);
    addEnableState(data::State::FLOW_HARVEST_START);
    setPosition(getDisplayStartWidth() + 107.0f, getDisplayStartHeight() + 107.0f);
    return true;
}

std::string HarvestRareLabel::getImageName(const std::string& rarity) {
    std::string word;
    if (rarity == "N") {
        word = "normal";
    } else if (rarity == "R") {
        word = "rare";
    } else if (rarity == "SR") {
        word = "sr";
    } else if (rarity == "SSR") {
        word = "ssr";
    }
    // A word outside the four leaves the middle empty, giving "label_rank_.png".
    return "label_rank_" + word + ".png";
}

engine::Sprite* HarvestRareLabel::createPicture(const data::HamsterBridgeData& food) {
    return engine::Sprite::create(getImageName(food.getRarity()));
}

} // namespace harvest
