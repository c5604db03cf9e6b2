/*
 * Draws a bonus as a centred number in the level kind of the story-3 batch node. updateInfo has to
 * set the number before it refreshes the text, or the refresh would still use the previous one.
 */
#include "starstory/Star3BonusPointLabel.h"

#include "data/StarStoryTag.h"
#include "lib/tool/text/TextSprite.h"
#include "starstory/StarStory3BatchNode.h"

namespace starstory3 {

Star3BonusPointLabel* Star3BonusPointLabel::create() {
    return engine::createAutoreleased<Star3BonusPointLabel>();
}

bool Star3BonusPointLabel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY3_CLASS_LABEL_BONUS);
    setBatchNode(StarStory3BatchNode::create(), StarStory3BatchNode::BATCH_NODE_LEVEL_KIND);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_CENTER);
    return true;
}

void Star3BonusPointLabel::updateInfo(int points) {
    setNumData(points);
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace starstory3
