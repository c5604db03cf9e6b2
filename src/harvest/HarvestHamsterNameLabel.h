#pragma once

#include "base/Actor.h"

namespace engine {
class Sprite;
}

namespace harvest {

// The name plate of the hamster kind that caught the food, near the bottom of the screen.
class HarvestHamsterNameLabel : public Actor {
public:
    static constexpr float NAME_SCALE = 1.875f;

    static HarvestHamsterNameLabel* create();
    bool init() override;

    // Shows the plate of the kind the food's picture name belongs to.
    void setInitData(BaseBridgeData* data) override;
    engine::Sprite* getNameImage() const { return image_; }

private:
    engine::Sprite* image_ = nullptr; // child
};

} // namespace harvest
