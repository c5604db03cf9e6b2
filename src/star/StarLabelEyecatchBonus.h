#pragma once

#include "base/BaseTextSprite.h"

namespace star {

// The bonus line inside the camera banner; no text is set for it on this screen.
class StarLabelEyecatchBonus : public BaseTextSprite {
public:
    static StarLabelEyecatchBonus* create();
    bool init() override;

    // Draws its (empty) text.
    void updateInfo(int value) override;
    using BaseTextSprite::updateInfo;
};

} // namespace star
