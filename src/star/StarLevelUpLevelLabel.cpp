/*
 * Draws the new level as an enlarged number inside the level-up banner. It only reads the stored
 * level and never changes it.
 */
#include "star/StarLevelUpLevelLabel.h"

#include "data/DataKey.h"
#include "data/StarDataAccessor.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/tool/text/TextSprite.h"
#include "star/StarBatchNode.h"

namespace star {

namespace {

constexpr float kFontScale = 1.5f;

} // namespace

StarLevelUpLevelLabel* StarLevelUpLevelLabel::create() {
    return engine::createAutoreleased<StarLevelUpLevelLabel>();
}

bool StarLevelUpLevelLabel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_EYECATCH_LABEL_LEVEL);
    addEnableState(data::State::FLOW_STAR_START);
    setPosition(280.0f, 178.0f);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_CENTER);
    getTextSprite()->setFontScale(engine::Vec2(kFontScale, kFontScale));
    setBatchNode(StarBatchNode::create(), StarBatchNode::BATCH_NODE_LEVEL_KIND);
    return true;
}

void StarLevelUpLevelLabel::updateInfo(int value) {
    // The argument is ignored. The number is right only if the new level was stored first, which
    // StarLevelBar::execute ensures by updating the level label before it sets the banner's
    // request.
    setNumData(data::StarDataAccessor::readStarLevel());
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace star
