#pragma once

#include "base/Actor.h"

#include <string>

namespace engine {
class Sprite;
}

namespace harvest {

// The name plate of the caught food, near the top of the screen.
class HarvestFoodName : public Actor {
public:
    static constexpr float NAME_SCALE = 1.9921875f;

    static HarvestFoodName* create();
    bool init() override;

    // Shows the plate of the food's picture name, replacing the one shown before.
    void setInitData(BaseBridgeData* data) override;
    engine::Sprite* getNameImage() const { return image_; }

private:
    engine::Sprite* image_ = nullptr; // child
};

} // namespace harvest
