#include "grow/LevelUpButton.h"

#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/GrowTag.h"
#include "data/State.h"
#include "grow/GrowLevelBar.h"
#include "grow/GrowPage.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace grow {

using data::GrowTag;
using data::State;

LevelUpButton::LevelUpButton()
    : BasePourButton({
          .tag = GrowTag::GROW_CLASS_BUTTON_LEVELUP,
          .startState = State::FLOW_GROW_START,
          .pointTag = GrowTag::GROW_CLASS_LABEL_STAR,
          .barTag = GrowTag::GROW_CLASS_BAR_LEVEL,
          .remainTag = GrowTag::GROW_CLASS_LABEL_REMAIN_EXP,
          .absorbTag = GrowTag::GROW_CLASS_EFFECT_ABSORB_FACTORY,
          // The timer runs from the screen's start, so a finger held at once hears no charge
          // sound for its first half second.
          .firstChargeTimer = 0,
          // The store follows the finger at once: a kill right after the let-go loses nothing.
          .commitOnRelease = true,
          // Turned off under a finger (the balance ran out), it shows unpressed again.
          .unselectWhenOff = true,
      }) {}

LevelUpButton* LevelUpButton::create() {
    return engine::createAutoreleased<LevelUpButton>();
}

bool LevelUpButton::init() {
    if (!BasePourButton::init()) {
        return false;
    }
    kind_ = GrowPage::current();
    schedule(&LevelUpButton::updateGame);
    return true;
}

void LevelUpButton::onExitTransitionDidStart() {
    // The next page builds during the transition and reads the experience as it does.
    letGo();
    BasePourButton::onExitTransitionDidStart();
}

void LevelUpButton::addStoredExp(int amount) {
    // Summed wide: the pour stops at the table's top, but the total it adds to is stored data.
    const std::int64_t total = std::int64_t{GrowPage::totalExp(kind_)} + amount;
    writeIntegerData(data::DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER,
                     static_cast<int>(std::clamp<std::int64_t>(total, 0, INT_MAX)), kind_);
}

int LevelUpButton::expRoom() const {
    return GrowLevelBar::getHamsterExp(data::GameConstData::MAX_HAMSTER_LEVEL - 2, kind_) -
           GrowPage::totalExp(kind_);
}

bool LevelUpButton::isLevelClosed() const {
    return GrowPage::isMaxLevel(kind_);
}

bool LevelUpButton::isPourPaused(int state) const {
    // A level-up asked for its banner: pouring waits for it, from the very frame it was asked.
    return BasePourButton::isPourPaused(state) ||
           getRead()->readBoolData(data::DataKey::DATAKEY_BOOL_EYECATCH_GROW_LEVELUP);
}

void LevelUpButton::updateGame(float seconds) {
    const int state = getState()->state();
    if (state != State::FLOW_GROW_START && state != State::FLOW_GROW_LEVELUP) {
        return;
    }
    if (!GrowPage::isOpen(kind_)) {
        disableButton();
        return;
    }
    pourFrame(seconds, state);
}

} // namespace grow
