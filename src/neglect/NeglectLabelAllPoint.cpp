/*
 * Draws the stored point balance as left-aligned text in the point batch node. init() sets the
 * look and asks for a first update, and updateInfo() reads the store afresh each time it runs, so
 * no caller has to supply the number.
 */
#include "neglect/NeglectLabelAllPoint.h"

#include "data/DataKey.h"
#include "data/NeglectTag.h"
#include "engine/Log.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/tool/text/TextSprite.h"
#include "neglect/NeglectBatchNode.h"

namespace neglect {

NeglectLabelAllPoint* NeglectLabelAllPoint::create() {
    return engine::createAutoreleased<NeglectLabelAllPoint>();
}

bool NeglectLabelAllPoint::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_LABEL_ALLPOINT);
    setPosition(95.0f, getDisplayEndHeight() - 30.0f);
    setBatchNode(NeglectBatchNode::create(), NeglectBatchNode::BATCH_NODE_POINT_KIND);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_LEFT);
    getTextSprite()->setFontScale(engine::Vec2(0.95f, 1.0f));
    playInitUpdate(DATA_KIND_NUM);
    return true;
}

void NeglectLabelAllPoint::updateInfo(int value) {
    // The receive button writes to a different key, so with 500 stored and 120 received this still
    // reads 500. The number is set first because updateTextInfo() is given only the kind.
    setNumData(getRead()->readIntegerData(data::DataKey::DATAKEY_INT_POINT_HAMSTER));
    engine::log("NEGLECT DATA %d", getNumData());
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace neglect
