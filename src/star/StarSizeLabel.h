#pragma once

#include "base/BaseTextSprite.h"

namespace star {

// A label kept for the star's size; no text is ever set for it, so it draws nothing.
class StarSizeLabel : public BaseTextSprite {
public:
    static StarSizeLabel* create();
    bool init() override;

    // Draws its (empty) text.
    void updateInfo(int value) override;
    using BaseTextSprite::updateInfo;
};

} // namespace star
