#pragma once

#include "base/Actor.h"

#include <string>

namespace data {
class HamsterBridgeData;
}

namespace engine {
class Sprite;
}

namespace album {

// A part of the view panel showing one picture for the opened food, replaced at each opening.
class AlbumPanelPicture : public Actor {
public:
    // Takes the food (a data::HamsterBridgeData) and shows its picture instead of the last one.
    void setInitData(BaseBridgeData* data) override;
    engine::Sprite* getPicture() const { return picture_; }

protected:
    // The picture of the food, not yet added; nullptr when it has none.
    virtual engine::Sprite* createPicture(const data::HamsterBridgeData& food) = 0;

private:
    engine::Sprite* picture_ = nullptr; // child
};

} // namespace album
