/*
 * Keeps the balance in memory as the value on show and writes it to the store only at chosen
 * moments. A change marks it dirty and restarts a timer; updateGame runs that timer in the pouring
 * state, saves once per level-up banner and passes other states to the derived label. Leaving the
 * scene saves whatever is still dirty.
 */
#include "base/BasePointLabel.h"

#include "base/BaseDigitBatchNode.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/tool/text/TextSprite.h"

#include <algorithm>
#include <cstdint>

using data::DataKey;

namespace {

constexpr float kRightInset = 90.0f;
constexpr float kBelowCentre = 75.0f;

} // namespace

BasePointLabel::BasePointLabel(int tag, int startState, int levelUpState, bool floorStored)
    : tag_(tag), startState_(startState), levelUpState_(levelUpState), floorStored_(floorStored) {}

bool BasePointLabel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(tag_);
    addEnableState(startState_);
    addEnableState(levelUpState_);
    setPosition(getDisplayEndWidth() - kRightInset, getDisplayHeight() * 0.5f - kBelowCentre);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_CENTER);
    // Centred kRightInset from the screen's right edge: wider than twice that runs off it.
    getTextSprite()->setFieldWidth(2 * kRightInset);
    setBatchNode(createDigitBatchNode(), BaseDigitBatchNode::BATCH_NODE_SCORE_KIND);
    const int stored = getRead()->readIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER);
    // Flooring does not mark the balance dirty: a stored -20 shows as 0 but stays -20 in the store
    // until a change is saved.
    balance_ = floorStored_ ? std::max(0, stored) : stored;
    addConfirm(CONFIRM_LEVELUP_UPDATE);
    playInitUpdate(DATA_KIND_NUM);
    schedule(&BasePointLabel::updateGame);
    return true;
}

void BasePointLabel::updateInfo(int add) {
    if (add != 0 && !frozen_) {
        // Summed in 64 bits so the addition cannot overflow before the clamp; a balance of 30 with
        // -50 gives -20, held at 0.
        const std::int64_t sum = std::int64_t{balance_} + add;
        balance_ = static_cast<int>(
            std::clamp<std::int64_t>(sum, 0, data::GameConstData::MAX_TOTAL_POINT));
        dirty_ = true;
        // Restarting the timer on each change means a continuous pour does not write every frame.
        saveTimer_ = 0;
    }
    setNumData(balance_);
    updateTextInfo(DATA_KIND_NUM);
}

void BasePointLabel::saveBalance() {
    if (!dirty_) {
        return;
    }
    writeIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER, balance_);
    dirty_ = false;
    saveTimer_ = 0;
}

void BasePointLabel::onExit() {
    saveBalance();
    BaseTextSprite::onExit();
}

void BasePointLabel::updateGame(float seconds) {
    const int state = getState()->state();
    if (state == startState_) {
        // Re-arms the confirm, so the next banner saves once again.
        resetConfirm(CONFIRM_LEVELUP_UPDATE);
        if (dirty_) {
            saveTimer_ += seconds;
            if (saveTimer_ >= SAVE_SPACE) {
                saveBalance();
            }
        }
    } else if (state == levelUpState_) {
        if (!isConfirmEnd(CONFIRM_LEVELUP_UPDATE)) {
            saveBalance();
            finishConfirm(CONFIRM_LEVELUP_UPDATE);
        }
    } else {
        updateOtherState(state);
    }
}
