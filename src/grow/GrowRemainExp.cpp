/*
 * Shows how much experience is missing to the next level, worked out from the level bar rather
 * than from the store. It can therefore follow a bar that is still filling.
 */
#include "grow/GrowRemainExp.h"

#include "base/ChildByTag.h"
#include "data/GrowTag.h"
#include "grow/GrowBatchNode.h"
#include "grow/GrowLevelBar.h"
#include "grow/GrowPage.h"
#include "lib/tool/text/TextSprite.h"

#include <algorithm>

namespace grow {

using data::GrowTag;

GrowRemainExp* GrowRemainExp::create() {
    return engine::createAutoreleased<GrowRemainExp>();
}

bool GrowRemainExp::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(GrowTag::GROW_CLASS_LABEL_REMAIN_EXP);
    setPosition(190, getDisplayStartHeight() + 200);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_LEFT);
    setBatchNode(GrowBatchNode::create(), GrowBatchNode::BATCH_NODE_NEXT_KIND);
    playInitUpdate(DATA_KIND_NUM);
    return true;
}

// With a maximum of 2938, a fill of 1000 and 50 being added, it shows 1888. An addition larger
// than the gap shows 0, not a negative number.
void GrowRemainExp::updateInfo(int adding) {
    int remain = 0;
    auto* bar = childByTag<GrowLevelBar>(getScene(), GrowTag::GROW_CLASS_BAR_LEVEL);
    // At the top level the bar's maximum is no real span, so it is not used; a bar that is not
    // found also gives 0.
    if (bar != nullptr && !GrowPage::isMaxLevel(GrowPage::current())) {
        remain = std::max(0, static_cast<int>(bar->getMaxTime()) - adding -
                                 static_cast<int>(bar->getSpendTime()));
    }
    setNumData(remain);
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace grow
