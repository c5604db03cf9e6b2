/*
 * Prepares a digit label and redraws it for each new value, shrinking a number wider than the
 * limit set through setFitWidth.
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
    lib::tool::TextSprite* text = getTextSprite();
    // Back to full size first, or the scale left by an earlier long number would stay on a short
    // one.
    text->setFontScale(engine::Vec2(1, 1));
    updateTextInfo(DATA_KIND_NUM);
    // Left-aligned, so shrinking keeps the first digit where it was.
    const float width = text->getTextWidth();
    if (fitWidth_ > 0 && width > fitWidth_) {
        // A width of 140 against a limit of 112 gives 0.8.
        const float scale = fitWidth_ / width;
        text->setFontScale(engine::Vec2(scale, scale));
    }
}

} // namespace album
