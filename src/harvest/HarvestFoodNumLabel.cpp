#include "harvest/HarvestFoodNumLabel.h"

#include "data/HarvestTag.h"
#include "harvest/HarvestBatchNode.h"
#include "lib/tool/text/TextSprite.h"

namespace harvest {

HarvestFoodNumLabel* HarvestFoodNumLabel::create() {
    return engine::createAutoreleased<HarvestFoodNumLabel>();
}

bool HarvestFoodNumLabel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_LABEL_FOOD_NUM);
    setPosition(getDisplayWidth() * 0.5f + 125.0f, getDisplayEndHeight() - 55.0f);
    setBatchNode(HarvestBatchNode::create(), HarvestBatchNode::BATCH_NODE_POINT_KIND);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_CENTER);
    playInitUpdate(DATA_KIND_NUM);
    return true;
}

void HarvestFoodNumLabel::updateInfo(int value) {
    if (value != 0) {
        setNumData(value);
    }
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace harvest
