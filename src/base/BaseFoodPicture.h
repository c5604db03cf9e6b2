#pragma once

#include "base/Actor.h"

namespace data {
class HamsterBridgeData;
}

namespace engine {
class Sprite;
}

// An actor that shows one picture chosen by a food (its name plate, its rarity badge, ...). Each
// food handed over replaces the picture shown before; a record that is not a food leaves it as it
// is.
class BaseFoodPicture : public Actor {
public:
    // Takes the food (a data::HamsterBridgeData) and shows its picture instead of the last one.
    void setInitData(BaseBridgeData* data) override;
    engine::Sprite* getPicture() const { return picture_; }

protected:
    // The picture for the food, scaled as it is to be shown, not yet added; nullptr for none.
    virtual engine::Sprite* createPicture(const data::HamsterBridgeData& food) = 0;

private:
    engine::Sprite* picture_ = nullptr; // child
};
