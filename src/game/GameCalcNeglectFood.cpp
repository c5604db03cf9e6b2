#include "game/GameCalcNeglectFood.h"

#include "base/ChildByTag.h"
#include "common/GameNeglectLabel.h"
#include "data/BaseHamsterDataKeeper.h"
#include "data/CommonGameTag.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/GameTag.h"
#include "data/HamsterDataAccessor.h"
#include "data/State.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/tool/PauseTimer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace game {

using data::DataKey;
using data::GameConstData;

namespace {

// 2^31, the first float beyond the int range; every float below it rounds into the range.
constexpr float kIntLimit = 2147483648.0f;

} // namespace

GameCalcNeglectFood* GameCalcNeglectFood::create() {
    return engine::createAutoreleased<GameCalcNeglectFood>();
}

bool GameCalcNeglectFood::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_NEGLECT_FOOD);
    addEnableState(data::State::FLOW_GAME_LOAD);
    // The states in which the home screen plays: a return from the background pays there.
    addEnableState(data::State::FLOW_GAME_START);
    addEnableState(data::State::FLOW_GAME_FEVER);
    addEnableState(data::State::FLOW_GAME_ADMOVIE);
    setPosition(0, 0);
    pauseTimer_ = lib::tool::PauseTimer::create();
    if (pauseTimer_ == nullptr) {
        return false;
    }
    addChild(pauseTimer_);
    schedule(&GameCalcNeglectFood::updateGame);
    return true;
}

int GameCalcNeglectFood::calcGatheredFood(std::int64_t away, int level, float percent) {
    // A clock set back (away below zero) lands here too.
    if (away < START_TIME) {
        return 0;
    }
    const std::int64_t steps = (away - START_TIME) / UPPER_TIME;
    const float gathered =
        static_cast<float>(level) * (static_cast<float>(steps) * UPPER_PERCENT) * percent / 100.0f;
    // Decades away, or a damaged percent, give more than an int holds (or no number at all);
    // the stored count is capped far below either end anyway.
    if (!(gathered > 0.0f)) {
        return 0;
    }
    if (!(gathered < kIntLimit)) {
        return INT_MAX;
    }
    return static_cast<int>(std::lround(gathered));
}

int GameCalcNeglectFood::addNeglectFood(int stored, int gathered) {
    // Widened: a stored count from a damaged save may be anywhere in the int range.
    long long sum = static_cast<long long>(std::max(0, stored)) + std::max(0, gathered);
    return static_cast<int>(std::min<long long>(sum, GameConstData::MAX_NEGLECT));
}

void GameCalcNeglectFood::calcNeglectFood() {
    engine::Node* scene = getScene();
    for (int kind = 0; kind < GameConstData::HAMSTER_MAX_KIND; ++kind) {
        if (kind >= getRead()->readIntegerData(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM)) {
            break;
        }
        const std::int64_t away = pauseTimer_->getSpendTime();
        if (away < START_TIME) {
            continue;
        }
        // Levels outside 1..10 come only from a damaged save; the percent is held the same way.
        int level =
            std::clamp(getRead()->readIntegerData(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, kind),
                       1, GameConstData::MAX_HAMSTER_LEVEL);
        auto* keeper = childByTag<data::BaseHamsterDataKeeper>(
            scene, data::HamsterDataAccessor::getHamsterDataTag(kind));
        float percent = keeper != nullptr ? keeper->getHamsterPercent() : 0.0f;
        int gathered = calcGatheredFood(away, level, percent);
        int stored = getRead()->readIntegerData(DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER, kind);
        writeIntegerData(DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER,
                         addNeglectFood(stored, gathered), kind);
    }
}

void GameCalcNeglectFood::updateGame(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    if (!calculated_) {
        // A new home screen: whatever time away the stamp starts is owed to it.
        calcNeglectFood();
        calculated_ = true;
        pauseTimer_->markPaid();
        return;
    }
    // The cameras read the stamp while they are built; it moves on once the screen plays.
    if (getState()->state() == data::State::FLOW_GAME_LOAD) {
        return;
    }
    const bool unpaid = lib::tool::PauseTimer::isAwayUnpaid();
    if (settled_ && !unpaid) {
        return;
    }
    if (unpaid) {
        // Back from the background to this screen, which is not built anew: pay here.
        calcNeglectFood();
        auto* badge = childByTag<common::GameNeglectLabel>(
            getScene(), data::CommonGameTag::COMMON_CLASS_LABEL_NEGLECT);
        if (badge != nullptr) {
            badge->recount();
        }
    }
    pauseTimer_->settle();
    settled_ = true;
}

} // namespace game
