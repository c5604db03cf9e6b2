/*
 * Shows the level of the star being grown and is also the place where a level-up is written to the
 * save data. Calling updateInfo is therefore more than a redraw: the argument is added to the
 * stored level, and the result is stored and then drawn.
 */
#include "star/StarLevelLabel.h"

#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/StarDataAccessor.h"
#include "data/StarTag.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/tool/text/TextSprite.h"
#include "star/StarBatchNode.h"

#include <algorithm>

namespace star {

namespace {

constexpr float kLeftInset = 45.0f;
constexpr float kBottomOffset = 260.0f;

} // namespace

StarLevelLabel* StarLevelLabel::create() {
    return engine::createAutoreleased<StarLevelLabel>();
}

bool StarLevelLabel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_LABEL_LEVEL);
    setPosition(getDisplayStartWidth() + kLeftInset, getDisplayStartHeight() + kBottomOffset);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_CENTER);
    setBatchNode(StarBatchNode::create(), StarBatchNode::BATCH_NODE_LEVEL_KIND);
    playInitUpdate(DATA_KIND_NUM);
    return true;
}

void StarLevelLabel::updateInfo(int add) {
    // Held both ways: a damaged level is shown and stored as one the table has.
    const int level = std::clamp(data::StarDataAccessor::readStarLevel() + add, 1,
                                 data::GameConstData::MAX_STAR_LEVEL);
    // Written before returning, since the level bar reads the stored level right after this call.
    // At level 10 with add 1, 11 is held to 10, so a surplus call changes nothing.
    writeIntegerData(data::DataKey::DATAKEY_INT_LEVEL_STAR, level);
    setNumData(level);
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace star
