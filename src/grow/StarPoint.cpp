#include "grow/StarPoint.h"

#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/GrowTag.h"
#include "data/State.h"
#include "grow/GrowBatchNode.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/tool/text/TextSprite.h"

#include <algorithm>
#include <cstdint>

namespace grow {

using data::DataKey;
using data::State;

StarPoint* StarPoint::create() {
    return engine::createAutoreleased<StarPoint>();
}

bool StarPoint::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::GrowTag::GROW_CLASS_LABEL_STAR);
    addEnableState(State::FLOW_GROW_START);
    addEnableState(State::FLOW_GROW_LEVELUP);
    setPosition(getDisplayEndWidth() - 90, getDisplayHeight() * 0.5f - 75);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_CENTER);
    setBatchNode(GrowBatchNode::create(), GrowBatchNode::BATCH_NODE_SCORE_KIND);
    balance_ = std::max(0, getRead()->readIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER));
    playInitUpdate(DATA_KIND_NUM);
    schedule(&StarPoint::updateGame);
    return true;
}

void StarPoint::updateInfo(int add) {
    // Once the screen is going its balance is stored for the next one, which reads it as it
    // builds; a change now (a bounce ending during the fade) could only be lost or overwrite
    // the next screen's balance later.
    if (add != 0 && !leaving_) {
        std::int64_t sum = std::int64_t{balance_} + add;
        balance_ = static_cast<int>(
            std::clamp<std::int64_t>(sum, 0, data::GameConstData::MAX_TOTAL_POINT));
        dirty_ = true;
        saveTimer_ = 0;
    }
    setNumData(balance_);
    updateTextInfo(DATA_KIND_NUM);
}

void StarPoint::saveBalance() {
    if (!dirty_) {
        return;
    }
    writeIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER, balance_);
    dirty_ = false;
    saveTimer_ = 0;
}

void StarPoint::onExitTransitionDidStart() {
    saveBalance();
    leaving_ = true;
    BaseTextSprite::onExitTransitionDidStart();
}

void StarPoint::onExit() {
    saveBalance();
    BaseTextSprite::onExit();
}

void StarPoint::updateGame(float seconds) {
    int state = getState()->state();
    if (state == State::FLOW_GROW_START) {
        resetConfirm(CONFIRM_LEVELUP_UPDATE);
        if (dirty_) {
            saveTimer_ += seconds;
            if (saveTimer_ >= SAVE_SPACE) {
                saveBalance();
            }
        }
    } else if (state == State::FLOW_GROW_LEVELUP) {
        if (!isConfirmEnd(CONFIRM_LEVELUP_UPDATE)) {
            saveBalance();
            finishConfirm(CONFIRM_LEVELUP_UPDATE);
        }
    }
}

} // namespace grow
