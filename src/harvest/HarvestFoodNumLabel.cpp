/*
 * Sets up the gathered count in the upper part of the screen, 125 right of the middle;
 * HarvestNumberLabel does the drawing.
 */
#include "harvest/HarvestFoodNumLabel.h"

#include "data/HarvestTag.h"

namespace harvest {

HarvestFoodNumLabel* HarvestFoodNumLabel::create() {
    return engine::createAutoreleased<HarvestFoodNumLabel>();
}

bool HarvestFoodNumLabel::init() {
    if (!HarvestNumberLabel::init()) {
        return false;
    }
    initNumberLabel(data::HarvestTag::HARVEST_CLASS_LABEL_FOOD_NUM,
                    {getDisplayWidth() * 0.5f + 125.0f, getDisplayEndHeight() - 55.0f});
    return true;
}

} // namespace harvest
