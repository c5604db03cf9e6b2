/*
 * Supplies the name plate of the hamster kind behind the catch. HarvestPictureLabel asks for the
 * picture, and the kind is worked out from the food's picture name, so different foods of one kind
 * share a plate.
 */
#include "harvest/HarvestHamsterNameLabel.h"

#include "data/HamsterBridgeData.h"
#include "data/HamsterDataAccessor.h"
#include "data/HarvestTag.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace harvest {

HarvestHamsterNameLabel* HarvestHamsterNameLabel::create() {
    return engine::createAutoreleased<HarvestHamsterNameLabel>();
}

bool HarvestHamsterNameLabel::init() {
    if (!HarvestPictureLabel::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_LABEL_HAMSTER_NAME);
    // The height is a fixed 207 and does not follow the display's height, unlike the food's plate,
    // which hangs from the top edge.
    setPosition(getDisplayWidth() * 0.5f, 207.0f);
    return true;
}

engine::Sprite* HarvestHamsterNameLabel::createPicture(const data::HamsterBridgeData& food) {
    int kind = data::HamsterDataAccessor::changeSaveKeyToIndex(food.getImageName());
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("label_hamster_name.plist",
                                                                 "label_hamster_name.png");
    // The frame name is built from the kind's image name, not the food's; a frame that is not
    // found gives null, which is returned unscaled.
    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName(
        "label_" + data::HamsterDataAccessor::getHamsterImage(kind) + "_name.png");
    if (plate != nullptr) {
        plate->setScale(NAME_SCALE);
    }
    return plate;
}

} // namespace harvest
