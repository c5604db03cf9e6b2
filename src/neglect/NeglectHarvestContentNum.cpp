#include "neglect/NeglectHarvestContentNum.h"

#include "data/NeglectTag.h"
#include "lib/tool/text/TextSprite.h"
#include "neglect/NeglectBatchNode.h"

namespace neglect {

NeglectHarvestContentNum* NeglectHarvestContentNum::create() {
    return engine::createAutoreleased<NeglectHarvestContentNum>();
}

bool NeglectHarvestContentNum::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_LABEL_NUM);
    setPosition(110.0f, -35.0f);
    setBatchNode(NeglectBatchNode::create(), NeglectBatchNode::BATCH_NODE_NEGLECT_KIND);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_RIGHT);
    getTextSprite()->setFontScale(engine::Vec2(1.7f, 1.7f));
    playInitUpdate(DATA_KIND_NUM);
    return true;
}

void NeglectHarvestContentNum::updateInfo(int value) {
    if (value != 0) {
        setNumData(value);
    }
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace neglect
