#include "star/StarLevelUpButton.h"

#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/StarDataAccessor.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "star/StarExpTable.h"
#include "star/StarLevelBar.h"
#include "star/StarNextGrowSelect.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace star {

using data::DataKey;
using data::StarTag;
using data::State;

namespace {

bool isStarScreenState(int state) {
    return state >= State::FLOW_STAR_CREATE_CLASS && state <= State::FLOW_STAR_SELECT;
}

} // namespace

StarLevelUpButton::StarLevelUpButton()
    : BasePourButton({
          .tag = StarTag::STAR_CLASS_BUTTON_LEVELUP,
          .startState = State::FLOW_STAR_START,
          .pointTag = StarTag::STAR_CLASS_LABEL_POINT,
          .barTag = StarTag::STAR_CLASS_BAR_LEVEL,
          .remainTag = StarTag::STAR_CLASS_LABEL_REMAIN,
          .absorbTag = StarTag::STAR_CLASS_EFFECT_ABSORB_FACTORY,
          // The first pouring frame sounds, however soon after the screen's start.
          .firstChargeTimer = CHARGE_SPACE,
          // The next frame's update commits a let-go, as it commits every other way off.
          .commitOnRelease = false,
          // The disabled picture is the pressed one and covers it either way.
          .unselectWhenOff = false,
      }) {}

StarLevelUpButton* StarLevelUpButton::create() {
    return engine::createAutoreleased<StarLevelUpButton>();
}

bool StarLevelUpButton::init() {
    if (!BasePourButton::init()) {
        return false;
    }
    schedule(&StarLevelUpButton::updateGame);
    return true;
}

void StarLevelUpButton::addStoredExp(int amount) {
    // Summed wide from the repaired total: a negative one counts as 0, as the bar shows it.
    const std::int64_t total = std::int64_t{data::StarDataAccessor::readStarExp()} + amount;
    writeIntegerData(DataKey::DATAKEY_INT_EXP_STAR,
                     static_cast<int>(std::clamp<std::int64_t>(total, 0, INT_MAX)));
}

int StarLevelUpButton::expRoom() const {
    return StarExpTable::getStarExp(StarExpTable::SPAN_NUM - 1, StarLevelBar::calcOpenStarNum()) -
           data::StarDataAccessor::readStarExp();
}

bool StarLevelUpButton::isLevelClosed() const {
    return StarNextGrowSelect::readGrowStar() == data::CommonConstData::INIT_VALUE_INT ||
           data::StarDataAccessor::isStarMaxLevel();
}

void StarLevelUpButton::updateGame(float seconds) {
    const int state = getState()->state();
    if (!isStarScreenState(state)) {
        // Another screen is coming: nothing more is poured and nothing stays pending.
        letGo();
        return;
    }
    if (state == State::FLOW_STAR_CREATE_CLASS || state == State::FLOW_STAR_LOAD ||
        state == State::FLOW_STAR_SELECT) {
        return;
    }
    pourFrame(seconds, state);
}

} // namespace star
