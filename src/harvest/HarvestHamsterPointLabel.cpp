#include "harvest/HarvestHamsterPointLabel.h"

#include "data/HarvestTag.h"
#include "harvest/HarvestBatchNode.h"
#include "lib/tool/text/TextSprite.h"

namespace harvest {

HarvestHamsterPointLabel* HarvestHamsterPointLabel::create() {
    return engine::createAutoreleased<HarvestHamsterPointLabel>();
}

bool HarvestHamsterPointLabel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_LABEL_POINT);
    setPosition(getDisplayWidth() * 0.5f - 100.0f, getDisplayEndHeight() - 53.0f);
    setBatchNode(HarvestBatchNode::create(), HarvestBatchNode::BATCH_NODE_POINT_KIND);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_CENTER);
    playInitUpdate(DATA_KIND_NUM);
    return true;
}

void HarvestHamsterPointLabel::updateInfo(int value) {
    if (value != 0) {
        setNumData(value);
    }
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace harvest
