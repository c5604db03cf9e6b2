/*
 * Gives the harvest's numbers their common setup and drawing, so that a concrete label adds only
 * its tag and place.
 */
#include "harvest/HarvestNumberLabel.h"

#include "harvest/HarvestBatchNode.h"
#include "lib/tool/text/TextSprite.h"

namespace harvest {

void HarvestNumberLabel::initNumberLabel(int tag, engine::Vec2 position) {
    initTag(tag);
    setPosition(position);
    setBatchNode(HarvestBatchNode::create(), HarvestBatchNode::BATCH_NODE_POINT_KIND);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_CENTER);
    playInitUpdate(DATA_KIND_NUM);
}

void HarvestNumberLabel::updateInfo(int value) {
    // After a 5, a call with 0 still draws 5, so a label cannot be set back to zero this way.
    if (value != 0) {
        setNumData(value);
    }
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace harvest
