#pragma once

#include "album/AlbumNumberLabel.h"

namespace album {

// How many of the food were caught so far, top right of the panel.
class AlbumAllNumLabel : public AlbumNumberLabel {
public:
    static AlbumAllNumLabel* create();
    bool init() override;
};

} // namespace album
