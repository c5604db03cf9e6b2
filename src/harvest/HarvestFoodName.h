#pragma once

#include "harvest/HarvestPictureLabel.h"

namespace harvest {

// The name plate of the caught food, near the top of the screen.
class HarvestFoodName : public HarvestPictureLabel {
public:
    static constexpr float NAME_SCALE = 1.9921875f;

    static HarvestFoodName* create();
    bool init() override;

    engine::Sprite* getNameImage() const { return getPicture(); }

protected:
    // The plate of the food's picture name.
    engine::Sprite* createPicture(const data::HamsterBridgeData& food) override;
};

} // namespace harvest
