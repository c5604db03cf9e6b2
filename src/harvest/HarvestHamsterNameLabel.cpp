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
    if (!Actor::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_LABEL_HAMSTER_NAME);
    setPosition(getDisplayWidth() * 0.5f, 207.0f);
    return true;
}

void HarvestHamsterNameLabel::setInitData(BaseBridgeData* data) {
    auto* food = dynamic_cast<data::HamsterBridgeData*>(data);
    if (food == nullptr) {
        return;
    }
    if (image_ != nullptr) {
        removeChild(image_, true);
        image_ = nullptr;
    }
    int kind = data::HamsterDataAccessor::changeSaveKeyToIndex(food->getImageName());
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("label_hamster_name.plist",
                                                                 "label_hamster_name.png");
    image_ = engine::Sprite::createWithSpriteFrameName(
        "label_" + data::HamsterDataAccessor::getHamsterImage(kind) + "_name.png");
    if (image_ == nullptr) {
        return;
    }
    image_->setScale(NAME_SCALE);
    addChild(image_);
}

} // namespace harvest
