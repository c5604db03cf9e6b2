/*
 * Keeps redraw work off unchanged frames: the caller owns a flag that tells a number already drawn
 * from a label still in its initial state.
 */
#include "game/GameFeverCountdownDigits.h"

#include "base/BaseTextSprite.h"
#include "game/GameBatchNode.h"
#include "lib/tool/text/TextSprite.h"

#include <algorithm>

namespace game::fever_digits {

void setUp(BaseTextSprite* label, float x, int places) {
    label->setPosition(x, 0);
    label->getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_RIGHT);
    label->getTextSprite()->setMaxCount(places);
    label->setBatchNode(GameBatchNode::create(), GameBatchNode::BATCH_NODE_GAME_FEVER_KIND);
}

void show(BaseTextSprite* label, bool& drawn, int value) {
    const int shown = std::clamp(value, 0, MAX_SHOWN);
    // Without the flag, a first value equal to the label's initial number would never be drawn.
    if (drawn && label->getNumData() == shown) {
        return;
    }
    label->setNumData(shown);
    label->updateTextInfo(BaseTextInfo::DATA_KIND_NUM);
    drawn = true;
}

} // namespace game::fever_digits
