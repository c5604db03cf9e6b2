/*
 * Swaps the child picture for each food record: the old one is removed before createPicture builds
 * the next, and a null result leaves none shown.
 */
#include "base/BaseFoodPicture.h"

#include "data/HamsterBridgeData.h"
#include "engine/Sprite.h"

void BaseFoodPicture::setInitData(BaseBridgeData* data) {
    auto* food = dynamic_cast<data::HamsterBridgeData*>(data);
    if (food == nullptr) {
        return;
    }
    if (picture_ != nullptr) {
        removeChild(picture_, true);
        picture_ = nullptr;
    }
    picture_ = createPicture(*food);
    if (picture_ != nullptr) {
        addChild(picture_);
    }
}
