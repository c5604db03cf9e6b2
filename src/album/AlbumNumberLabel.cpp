/*
 * Common setup and display of the panel's numbers: a subclass calls initNumberLabel once from its
 * init, and updateInfo then stores each new value before refreshing the text from it.
 */
#include "album/AlbumNumberLabel.h"

#include "album/AlbumBatchNode.h"
#include "lib/tool/text/TextSprite.h"

namespace album {

void AlbumNumberLabel::initNumberLabel(int tag, engine::Vec2 position) {
    initTag(tag);
    setPosition(position);
    setBatchNode(AlbumBatchNode::create(), AlbumBatchNode::BATCH_NODE_POINT_KIND);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_LEFT);
    addCmpString("");
}

void AlbumNumberLabel::updateInfo(int value) {
    setNumData(value);
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace album
