/*
 * Places the food's name plate 155 below the top edge and supplies its picture when
 * HarvestPictureLabel asks for one.
 */
#include "harvest/HarvestFoodName.h"

#include "data/HamsterBridgeData.h"
#include "data/HarvestTag.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace harvest {

HarvestFoodName* HarvestFoodName::create() {
    return engine::createAutoreleased<HarvestFoodName>();
}

bool HarvestFoodName::init() {
    if (!HarvestPictureLabel::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_LABEL_FOOD);
    setPosition(getDisplayWidth() * 0.5f, getDisplayEndHeight() - 155.0f);
    return true;
}

engine::Sprite* HarvestFoodName::createPicture(const data::HamsterBridgeData& food) {
    // The sheet has to be loaded before the lookup below, which finds frames by name in the cache.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("name_hamster_food.plist",
                                                                 "name_hamster_food.png");
    // HarvestHamster looks up the same picture name with "chara_" in front, so one name leads to
    // both pictures. A null plate is passed on unscaled to the caller.
    engine::Sprite* plate =
        engine::Sprite::createWithSpriteFrameName("name_" + food.getImageName());
    if (plate != nullptr) {
        plate->setScale(NAME_SCALE);
    }
    return plate;
}

} // namespace harvest
