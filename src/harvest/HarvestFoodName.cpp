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
    if (!Actor::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_LABEL_FOOD);
    setPosition(getDisplayWidth() * 0.5f, getDisplayEndHeight() - 155.0f);
    return true;
}

void HarvestFoodName::setInitData(BaseBridgeData* data) {
    auto* food = dynamic_cast<data::HamsterBridgeData*>(data);
    if (food == nullptr) {
        return;
    }
    if (image_ != nullptr) {
        removeChild(image_, true);
        image_ = nullptr;
    }
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("name_hamster_food.plist",
                                                                 "name_hamster_food.png");
    image_ = engine::Sprite::createWithSpriteFrameName("name_" + food->getImageName());
    if (image_ == nullptr) {
        return;
    }
    image_->setScale(NAME_SCALE);
    addChild(image_);
}

} // namespace harvest
