#include "neglect/NeglectHarvestContentPoint.h"

#include "data/NeglectTag.h"
#include "lib/tool/text/TextSprite.h"
#include "neglect/NeglectBatchNode.h"

namespace neglect {

NeglectHarvestContentPoint* NeglectHarvestContentPoint::create() {
    return engine::createAutoreleased<NeglectHarvestContentPoint>();
}

bool NeglectHarvestContentPoint::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_LABEL_POINT);
    setPosition(-40.0f, -35.0f);
    setBatchNode(NeglectBatchNode::create(), NeglectBatchNode::BATCH_NODE_NEGLECT_KIND);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_LEFT);
    playInitUpdate(DATA_KIND_NUM);
    return true;
}

void NeglectHarvestContentPoint::updateInfo(int value) {
    if (value != 0) {
        setNumData(value);
    }
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace neglect
