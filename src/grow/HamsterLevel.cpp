/*
 * Shows the stored level of the current page's kind as a number and raises it on request. The
 * setup picks the place and the digit sheet; each update then reads, caps, stores and draws the
 * level in one pass.
 */
#include "grow/HamsterLevel.h"

#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/GrowTag.h"
#include "grow/GrowBatchNode.h"
#include "grow/GrowPage.h"
#include "lib/tool/text/TextSprite.h"

#include <algorithm>

namespace grow {

HamsterLevel* HamsterLevel::create() {
    return engine::createAutoreleased<HamsterLevel>();
}

bool HamsterLevel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::GrowTag::GROW_CLASS_LABEL_LEVEL);
    setPosition(getDisplayStartWidth() + 45, getDisplayStartHeight() + 260);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_CENTER);
    setBatchNode(GrowBatchNode::create(), GrowBatchNode::BATCH_NODE_LEVEL_KIND);
    playInitUpdate(DATA_KIND_NUM);
    return true;
}

void HamsterLevel::updateInfo(int add) {
    int kind = GrowPage::current();
    // Capped before the write, so neither the store nor the label goes above the maximum: one
    // level below it, an add of 3 gives the maximum.
    int level = std::min(GrowPage::level(kind) + add, data::GameConstData::MAX_HAMSTER_LEVEL);
    writeIntegerData(data::DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, level, kind);
    setNumData(level);
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace grow
