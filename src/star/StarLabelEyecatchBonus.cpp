/*
 * Sets up a left-aligned text actor at a fixed place and redraws the string it holds on each
 * updateInfo call.
 */
#include "star/StarLabelEyecatchBonus.h"

#include "data/StarTag.h"
#include "data/State.h"
#include "lib/tool/text/TextSprite.h"
#include "star/StarBatchNode.h"

namespace star {

StarLabelEyecatchBonus* StarLabelEyecatchBonus::create() {
    return engine::createAutoreleased<StarLabelEyecatchBonus>();
}

bool StarLabelEyecatchBonus::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_EYECATCH_LABEL_BONUS);
    addEnableState(data::State::FLOW_STAR_START);
    setPosition(255.0f, 85.0f);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_LEFT);
    setBatchNode(StarBatchNode::create(), StarBatchNode::BATCH_NODE_LEVEL_KIND);
    return true;
}

// The value is ignored and no string is set here, so what is drawn is whatever the base class
// holds.
void StarLabelEyecatchBonus::updateInfo(int value) {
    updateTextInfo(DATA_KIND_STRING);
}

} // namespace star
