#pragma once

#include "base/Actor.h"

namespace data {
class HamsterBridgeData;
}

namespace engine {
class Sprite;
}

namespace harvest {

// A label of the harvest result that shows one picture chosen by the caught food. Each catch
// replaces the picture shown before; a record that is not a food leaves it as it is.
class HarvestPictureLabel : public Actor {
public:
    void setInitData(BaseBridgeData* data) override;

protected:
    // The picture for the food, scaled as it is to be shown, or nullptr for none.
    virtual engine::Sprite* createPicture(const data::HamsterBridgeData& food) = 0;
    engine::Sprite* getPicture() const { return picture_; }

private:
    engine::Sprite* picture_ = nullptr; // child
};

} // namespace harvest
