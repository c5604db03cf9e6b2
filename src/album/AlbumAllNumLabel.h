#pragma once

#include "album/AlbumNumberLabel.h"

namespace album {

// How many of the food were caught so far, top right of the panel.
class AlbumAllNumLabel : public AlbumNumberLabel {
public:
    // Room for the count in the panel's field before its "こ": four digits at full size; a
    // longer count is drawn smaller to fit it.
    static constexpr int FIT_DIGITS = 4;

    static AlbumAllNumLabel* create();
    bool init() override;
};

} // namespace album
