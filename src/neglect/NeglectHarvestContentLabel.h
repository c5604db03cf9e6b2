#pragma once

#include "base/BaseTextSprite.h"
#include "engine/Geometry.h"
#include "lib/tool/text/TextInfo.h"

namespace neglect {

// A number of an idle-harvest list entry, in the small digits of the screen's batch node.
class NeglectHarvestContentLabel : public BaseTextSprite {
public:
    // Shows the value; 0 redraws the value held.
    void updateInfo(int value) override;
    using BaseTextSprite::updateInfo;

protected:
    // Tag, place in the entry, digit sheet and alignment; to be called from init.
    void initContentLabel(int tag, engine::Vec2 position,
                          lib::tool::text::TextInfo::TEXT_ALIGN align);
};

} // namespace neglect
