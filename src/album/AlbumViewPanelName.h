#pragma once

#include "album/AlbumPanelPicture.h"

namespace album {

// The opened food's name at the top of the view panel.
class AlbumViewPanelName : public AlbumPanelPicture {
public:
    static constexpr float NAME_SCALE = 1.9921875f;

    static AlbumViewPanelName* create();
    bool init() override;

protected:
    // The frame "name_" + image name of "name_hamster_food.plist".
    engine::Sprite* createPicture(const data::HamsterBridgeData& food) override;
};

} // namespace album
