/*
 * Sets up the label for the points per piece, at the sheet's own digit size. Its left end stays at
 * x -40, so further digits grow to the right.
 */
#include "neglect/NeglectHarvestContentPoint.h"

#include "data/NeglectTag.h"

namespace neglect {

NeglectHarvestContentPoint* NeglectHarvestContentPoint::create() {
    return engine::createAutoreleased<NeglectHarvestContentPoint>();
}

bool NeglectHarvestContentPoint::init() {
    if (!NeglectHarvestContentLabel::init()) {
        return false;
    }
    initContentLabel(data::NeglectTag::NEGLECT_CLASS_LABEL_POINT, {-40.0f, -35.0f},
                     lib::tool::text::TextInfo::TEXT_ALIGN_LEFT);
    return true;
}

} // namespace neglect
