#pragma once

#include "base/BaseTextSprite.h"
#include "engine/Geometry.h"

namespace harvest {

// A number of the harvest result drawn from the harvest's digit sheet, centred on its place.
class HarvestNumberLabel : public BaseTextSprite {
public:
    // Shows the value; 0 redraws the value shown now.
    void updateInfo(int value) override;
    using BaseTextSprite::updateInfo;

protected:
    // Tag, place and digit sheet of the label; to be called from init.
    void initNumberLabel(int tag, engine::Vec2 position);
};

} // namespace harvest
