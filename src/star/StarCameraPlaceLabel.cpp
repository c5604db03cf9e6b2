/*
 * Shows a number as centred digits taken from the level sheet of the star screen's batch node.
 * init sets up alignment and digits; updateInfo then supplies the value.
 */
#include "star/StarCameraPlaceLabel.h"

#include "data/StarTag.h"
#include "data/State.h"
#include "lib/tool/text/TextSprite.h"
#include "star/StarBatchNode.h"

namespace star {

StarCameraPlaceLabel* StarCameraPlaceLabel::create() {
    return engine::createAutoreleased<StarCameraPlaceLabel>();
}

bool StarCameraPlaceLabel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_EYECATCH_LABEL_PLACE);
    addEnableState(data::State::FLOW_STAR_START);
    setPosition(200.0f, 190.0f);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_CENTER);
    setBatchNode(StarBatchNode::create(), StarBatchNode::BATCH_NODE_LEVEL_KIND);
    return true;
}

// Stores the number first and then asks for a refresh of the numeric part, so the refresh has the
// new value to work with.
void StarCameraPlaceLabel::updateInfo(int value) {
    setNumData(value);
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace star
