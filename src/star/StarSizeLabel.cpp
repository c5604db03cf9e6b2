/*
 * Sets up a text sprite on the star batch node's score kind; an update redraws it as a string, not
 * as a number like the remaining-experience label.
 */
#include "star/StarSizeLabel.h"

#include "data/StarTag.h"
#include "star/StarBatchNode.h"

namespace star {

StarSizeLabel* StarSizeLabel::create() {
    return engine::createAutoreleased<StarSizeLabel>();
}

bool StarSizeLabel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_LABEL_SIZE);
    setBatchNode(StarBatchNode::create(), StarBatchNode::BATCH_NODE_SCORE_KIND);
    return true;
}

void StarSizeLabel::updateInfo(int value) {
    updateTextInfo(DATA_KIND_STRING);
}

} // namespace star
