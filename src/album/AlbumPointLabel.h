#pragma once

#include "album/AlbumNumberLabel.h"

namespace album {

// The food's point value, top left of the panel; draws 0 on start-up.
class AlbumPointLabel : public AlbumNumberLabel {
public:
    static AlbumPointLabel* create();
    bool init() override;
};

} // namespace album
