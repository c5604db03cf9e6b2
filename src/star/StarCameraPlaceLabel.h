#pragma once

#include "base/BaseTextSprite.h"

namespace star {

// The number of the camera a story opened, inside the camera banner.
class StarCameraPlaceLabel : public BaseTextSprite {
public:
    static StarCameraPlaceLabel* create();
    bool init() override;

    // Shows the value.
    void updateInfo(int value) override;
    using BaseTextSprite::updateInfo;
};

} // namespace star
