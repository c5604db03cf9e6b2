/*
 * Works out and draws the experience left to the next level. The label keeps no running total of
 * its own: each update looks up the level bar by tag in the scene and computes the figure from it
 * again.
 */
#include "star/StarRemainExpLabel.h"

#include "base/ChildByTag.h"
#include "data/StarDataAccessor.h"
#include "data/StarTag.h"
#include "lib/tool/text/TextSprite.h"
#include "star/StarBatchNode.h"
#include "star/StarLevelBar.h"

#include <algorithm>

namespace star {

namespace {

constexpr float kLeft = 190.0f;
constexpr float kBottomOffset = 200.0f;

} // namespace

StarRemainExpLabel* StarRemainExpLabel::create() {
    return engine::createAutoreleased<StarRemainExpLabel>();
}

bool StarRemainExpLabel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_LABEL_REMAIN);
    setPosition(kLeft, getDisplayStartHeight() + kBottomOffset);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_LEFT);
    setBatchNode(StarBatchNode::create(), StarBatchNode::BATCH_NODE_NEXT_KIND);
    return true;
}

void StarRemainExpLabel::updateInfo(int adding) {
    int remain = 0;
    auto* bar = childByTag<StarLevelBar>(getScene(), data::StarTag::STAR_CLASS_BAR_LEVEL);
    if (bar != nullptr && !data::StarDataAccessor::isStarMaxLevel()) {
        // With a bar of 100, 30 spent and 20 about to be added, 50 is shown; adding 90 would give
        // -20 and shows 0. Without a bar, or at the top level, the 0 set above stays.
        remain = std::max(0, static_cast<int>(bar->getMaxTime()) - adding -
                                 static_cast<int>(bar->getSpendTime()));
    }
    setNumData(remain);
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace star
