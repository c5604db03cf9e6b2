#pragma once

#include "base/BaseTextSprite.h"

namespace starstory3 {

// A bonus shown on one of story 3's banners, centred on its place. Showing a bonus pays
// nothing: the points are paid together with the record of what earned them.
class Star3BonusPointLabel : public BaseTextSprite {
public:
    static Star3BonusPointLabel* create();
    bool init() override;

    // Shows `points` (0 included).
    void updateInfo(int points) override;
    using BaseTextSprite::updateInfo;
};

} // namespace starstory3
