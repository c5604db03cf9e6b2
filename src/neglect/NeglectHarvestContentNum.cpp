/*
 * Sets up the label for the number of pieces. Its right end stays at x 110, so further digits grow
 * to the left.
 */
#include "neglect/NeglectHarvestContentNum.h"

#include "data/NeglectTag.h"
#include "lib/tool/text/TextSprite.h"

namespace neglect {

NeglectHarvestContentNum* NeglectHarvestContentNum::create() {
    return engine::createAutoreleased<NeglectHarvestContentNum>();
}

bool NeglectHarvestContentNum::init() {
    if (!NeglectHarvestContentLabel::init()) {
        return false;
    }
    initContentLabel(data::NeglectTag::NEGLECT_CLASS_LABEL_NUM, {110.0f, -35.0f},
                     lib::tool::text::TextInfo::TEXT_ALIGN_RIGHT);
    // Digits of 14 by 24 are drawn 23.8 by 40.8; setting the scale lays the text out again.
    getTextSprite()->setFontScale(engine::Vec2(1.7f, 1.7f));
    return true;
}

} // namespace neglect
