/*
 * Draws the level of the kind shown with the level digits, as part of the level-up banner.
 */
#include "grow/GrowEyecatchLevelLabel.h"

#include "data/GrowTag.h"
#include "grow/GrowBatchNode.h"
#include "grow/GrowPage.h"
#include "lib/tool/text/TextSprite.h"

namespace grow {

GrowEyecatchLevelLabel* GrowEyecatchLevelLabel::create() {
    return engine::createAutoreleased<GrowEyecatchLevelLabel>();
}

bool GrowEyecatchLevelLabel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::GrowTag::GROW_CLASS_EYECATCH_LABEL_LEVEL);
    // Relative to the banner picture, which GrowScene makes the parent of this label.
    setPosition(280, 180);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_CENTER);
    getTextSprite()->setFontScale(engine::Vec2(FONT_SCALE, FONT_SCALE));
    setBatchNode(GrowBatchNode::create(), GrowBatchNode::BATCH_NODE_LEVEL_KIND);
    return true;
}

// Reads the store at the moment of the call, so the new level must be stored before the banner
// starts.
void GrowEyecatchLevelLabel::updateInfo(int value) {
    setNumData(GrowPage::level(GrowPage::current()));
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace grow
