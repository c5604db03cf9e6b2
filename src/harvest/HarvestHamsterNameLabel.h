#pragma once

#include "harvest/HarvestPictureLabel.h"

namespace harvest {

// The name plate of the hamster kind that caught the food, near the bottom of the screen.
class HarvestHamsterNameLabel : public HarvestPictureLabel {
public:
    static constexpr float NAME_SCALE = 1.875f;

    static HarvestHamsterNameLabel* create();
    bool init() override;

    engine::Sprite* getNameImage() const { return getPicture(); }

protected:
    // The plate of the kind the food's picture name belongs to.
    engine::Sprite* createPicture(const data::HamsterBridgeData& food) override;
};

} // namespace harvest
