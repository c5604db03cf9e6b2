/*
 * Holds the setup shared by the numbers of a list entry. A subclass calls initContentLabel from
 * its init, and later values come in through updateInfo.
 */
#include "neglect/NeglectHarvestContentLabel.h"

#include "lib/tool/text/TextSprite.h"
#include "neglect/NeglectBatchNode.h"

namespace neglect {

void NeglectHarvestContentLabel::initContentLabel(int tag, engine::Vec2 position,
                                                  lib::tool::text::TextInfo::TEXT_ALIGN align) {
    initTag(tag);
    setPosition(position);
    setBatchNode(NeglectBatchNode::create(), NeglectBatchNode::BATCH_NODE_NEGLECT_KIND);
    getTextSprite()->setTextAlign(align);
    // Runs last, when the digit sheet and the alignment are already in place.
    playInitUpdate(DATA_KIND_NUM);
}

void NeglectHarvestContentLabel::updateInfo(int value) {
    // A zero never replaces the held value here; setting a label to 0 takes setNumData.
    if (value != 0) {
        setNumData(value);
    }
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace neglect
