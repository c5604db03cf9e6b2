#pragma once

#include "base/BaseTextSprite.h"
#include "engine/Geometry.h"

namespace album {

// A left-aligned number of the view panel drawn from the album's digit sheet.
class AlbumNumberLabel : public BaseTextSprite {
public:
    // Shows `value` itself, 0 included: the panel holds no running total, and a 0 that kept the
    // number shown before would leave the previous food's value on the panel.
    void updateInfo(int value) override;
    using BaseTextSprite::updateInfo;

protected:
    // Tag, place (relative to the panel centre) and digit sheet; to be called from init.
    void initNumberLabel(int tag, engine::Vec2 position);
    // A number wider than `width` design points is drawn smaller to fit it; 0: no limit.
    void setFitWidth(float width) { fitWidth_ = width; }

private:
    float fitWidth_ = 0;
};

} // namespace album
