#include "star/StarPointLabel.h"

#include "data/DataKey.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "game/GamePointLimit.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/tool/text/TextSprite.h"
#include "star/StarBatchNode.h"

namespace star {

using data::DataKey;
using data::State;

namespace {

constexpr float kRightInset = 90.0f;
constexpr float kBelowCentre = 75.0f;

} // namespace

StarPointLabel* StarPointLabel::create() {
    return engine::createAutoreleased<StarPointLabel>();
}

bool StarPointLabel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_LABEL_POINT);
    addEnableState(State::FLOW_STAR_START);
    addEnableState(State::FLOW_STAR_LEVELUP);
    setPosition(getDisplayEndWidth() - kRightInset, getDisplayHeight() * 0.5f - kBelowCentre);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_CENTER);
    setBatchNode(StarBatchNode::create(), StarBatchNode::BATCH_NODE_SCORE_KIND);
    balance_ = getRead()->readIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER);
    addConfirm(CONFIRM_LEVELUP_UPDATE);
    playInitUpdate(DATA_KIND_NUM);
    schedule(&StarPointLabel::updateGame);
    return true;
}

void StarPointLabel::updateInfo(int add) {
    if (add != 0) {
        balance_ = game::addPointLimited(balance_, add);
        dirty_ = true;
        saveTimer_ = 0;
    }
    setNumData(balance_);
    updateTextInfo(DATA_KIND_NUM);
}

void StarPointLabel::saveBalance() {
    if (!dirty_) {
        return;
    }
    writeIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER, balance_);
    dirty_ = false;
    saveTimer_ = 0;
}

void StarPointLabel::onExit() {
    saveBalance();
    BaseTextSprite::onExit();
}

void StarPointLabel::updateGame(float seconds) {
    const int state = getState()->state();
    if (state == State::FLOW_STAR_START) {
        resetConfirm(CONFIRM_LEVELUP_UPDATE);
        if (dirty_) {
            saveTimer_ += seconds;
            if (saveTimer_ >= SAVE_SPACE) {
                saveBalance();
            }
        }
    } else if (state == State::FLOW_STAR_LEVELUP && !isConfirmEnd(CONFIRM_LEVELUP_UPDATE)) {
        saveBalance();
        finishConfirm(CONFIRM_LEVELUP_UPDATE);
    } else if (state < State::FLOW_STAR_CREATE_CLASS || state > State::FLOW_STAR_SELECT) {
        // Another screen is coming: the balance goes with it.
        saveBalance();
    }
}

} // namespace star
