#pragma once

#include "album/AlbumPanelPicture.h"

#include <string>

namespace album {

// The opened food's rarity badge, top left of the view panel.
class AlbumViewRare : public AlbumPanelPicture {
public:
    static AlbumViewRare* create();
    bool init() override;

    // "label_album_" + "normal", "rare", "sr" or "ssr" + ".png" ("label_album_.png" otherwise).
    static std::string getImageName(const std::string& rarity);

protected:
    engine::Sprite* createPicture(const data::HamsterBridgeData& food) override;
};

} // namespace album
