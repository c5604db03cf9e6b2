#pragma once

#include "base/BaseContent.h"

#include <string>

namespace data {
class HamsterBridgeData;
}

namespace engine {
class Sprite;
}

namespace album {

// The food view over the grid: the opened food's picture, name, rarity, points, count and
// sound picture on a turning shine, with the close and share buttons. Shown exactly while the
// flow state is the album's view state; the same panel serves every opening, each part
// replacing what the previous food left.
class AlbumViewPanel : public BaseContent {
public:
    static constexpr float FOOD_IMAGE_SCALE = 1.171875f;

    static AlbumViewPanel* create();
    bool init() override;

    // Takes the food (a data::HamsterBridgeData) to show.
    void setInitData(BaseBridgeData* data) override;
    // The food's stored count.
    int getHamsterCount(const std::string& saveKey) const;
    engine::Sprite* getFoodImage() const { return foodImage_; }

    // The panel itself takes no taps; its buttons do.
    void executeContent(engine::Vec2 p, const std::string& key) override {}

private:
    void updateVisible(float seconds);
    void createFoodImage(const data::HamsterBridgeData& food);
    void updateLabel(int tag, int value);
    void createSoundEffect(data::HamsterBridgeData* food);

    engine::Sprite* foodImage_ = nullptr; // child
};

} // namespace album
