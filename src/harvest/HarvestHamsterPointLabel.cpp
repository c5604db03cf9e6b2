/*
 * Sets up the point value in the upper part of the screen, 100 left of the middle, as the
 * counterpart of the gathered count on the right.
 */
#include "harvest/HarvestHamsterPointLabel.h"

#include "data/HarvestTag.h"

namespace harvest {

HarvestHamsterPointLabel* HarvestHamsterPointLabel::create() {
    return engine::createAutoreleased<HarvestHamsterPointLabel>();
}

bool HarvestHamsterPointLabel::init() {
    if (!HarvestNumberLabel::init()) {
        return false;
    }
    initNumberLabel(data::HarvestTag::HARVEST_CLASS_LABEL_POINT,
                    {getDisplayWidth() * 0.5f - 100.0f, getDisplayEndHeight() - 53.0f});
    return true;
}

} // namespace harvest
