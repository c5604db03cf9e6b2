#include "game/GamePointStar.h"

#include "data/DataKey.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "game/GameBatchNode.h"
#include "game/GamePointLimit.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/tool/text/TextSprite.h"

namespace game {

namespace {

// From the label's left edge (x 95) to the end of the point box's white strip (x 425), less a
// margin.
constexpr float kFieldWidth = 320.0f;

} // namespace

using data::DataKey;
using lib::tool::text::TextInfo;

GamePointStar* GamePointStar::create() {
    return engine::createAutoreleased<GamePointStar>();
}

bool GamePointStar::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_INFO_POINT_STAR);
    addEnableState(data::State::FLOW_GAME_START);
    setPosition(95, getDisplayEndHeight() - 30);
    getTextSprite()->setTextAlign(TextInfo::TEXT_ALIGN_LEFT);
    getTextSprite()->setFontScale(engine::Vec2(0.95f, 1.0f));
    getTextSprite()->setFieldWidth(kFieldWidth);
    setBatchNode(GameBatchNode::create(), GameBatchNode::BATCH_NODE_GAME_SCORE_KIND);
    schedule(&GamePointStar::updateGame);
    return true;
}

void GamePointStar::updateInfo(int add) {
    int balance =
        addPointLimited(getRead()->readIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER), add);
    setNumData(balance);
    updateTextInfo(DATA_KIND_NUM);
    writeIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER, balance);
}

engine::Vec2 GamePointStar::getLastPosition() const {
    const lib::tool::TextSprite* text = getTextSprite();
    // The drawn width, since a thousands comma is narrower than a digit.
    return engine::Vec2(getPositionX() + text->getTextWidth(), getPositionY());
}

void GamePointStar::updateGame(float seconds) {
    if (!isStateRegister()) {
        // Leaving play rearms the display, so a balance changed on another screen is read again on
        // return.
        shown_ = false;
        return;
    }
    if (!shown_) {
        // Adding 0 also writes a stored value outside the limits back within them.
        updateInfo(0);
        shown_ = true;
    }
}

} // namespace game
