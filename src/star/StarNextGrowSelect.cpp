/*
 * Decides which star is grown next and opens the screen for play. In the selection state
 * updateGame keeps a star that is already stored, or draws one and resets level, experience and
 * size for it, then moves on to FLOW_STAR_START. If every star is open and the ending has not been
 * seen, the ending is requested instead. Other classes ask for the current star through
 * readGrowStar.
 */
#include "star/StarNextGrowSelect.h"

#include "base/ChildByTag.h"
#include "data/ChangeSceneData.h"
#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "engine/Log.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "star/StarLevelBar.h"
#include "star/StarLevelLabel.h"
#include "star/StarRandom.h"

namespace star {

using data::DataKey;
using data::State;

namespace {

constexpr float kEndingTransition = 0.5f;

} // namespace

StarNextGrowSelect* StarNextGrowSelect::create() {
    return engine::createAutoreleased<StarNextGrowSelect>();
}

bool StarNextGrowSelect::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_NEXT_GROW_SELECT);
    addEnableState(State::FLOW_STAR_SELECT);
    schedule(&StarNextGrowSelect::updateGame);
    return true;
}

int StarNextGrowSelect::drawStar() {
    constexpr int starNum = data::GameConstData::MAX_STAR_NUM;
    lib::SingletonReadSaveData* read = lib::SingletonReadSaveData::getInstance();
    const bool endingSeen = read->readBoolData(DataKey::DATAKEY_BOOL_ENDING_END);
    // This also keeps the loop below finite: before the ending, the loop is reached only while at
    // least one star is still closed.
    if (!endingSeen && StarLevelBar::calcOpenStarNum() >= starNum) {
        return data::CommonConstData::INIT_VALUE_INT;
    }
    int star = 0;
    do {
        // A draw from 0 up to but not including 1 gives 1 to 30; 0.5 gives 16. After the ending
        // the first draw is taken, open or not.
        star = static_cast<int>(drawStarRandom() * starNum) + 1;
    } while (!endingSeen && read->readBoolData(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, star));
    return star;
}

int StarNextGrowSelect::readGrowStar() {
    const int star =
        lib::SingletonReadSaveData::getInstance()->readIntegerData(DataKey::DATAKEY_INT_GROW_STAR);
    // A stored value outside 1 to 30 counts as no star, so callers compare with INIT_VALUE_INT
    // alone.
    if (star < 1 || star > data::GameConstData::MAX_STAR_NUM) {
        return data::CommonConstData::INIT_VALUE_INT;
    }
    return star;
}

void StarNextGrowSelect::startNewStar(int star) {
    writeIntegerData(DataKey::DATAKEY_INT_GROW_STAR, star);
    // A new star starts from nothing, whatever an interrupted reset after the last one left.
    writeIntegerData(DataKey::DATAKEY_INT_LEVEL_STAR, 1);
    writeIntegerData(DataKey::DATAKEY_INT_EXP_STAR, 0);
    writeFloatData(DataKey::DATAKEY_FLOAT_SIZE_STAR, data::GameConstData::STAR_SCALE);
    engine::Node* scene = getScene();
    if (auto* bar = childByTag<StarLevelBar>(scene, data::StarTag::STAR_CLASS_BAR_LEVEL)) {
        bar->setBarTime(0);
    }
    if (auto* level = childByTag<StarLevelLabel>(scene, data::StarTag::STAR_CLASS_LABEL_LEVEL)) {
        // Adding 0 shows the level 1 stored above, so this call must follow that write.
        level->updateInfo(0);
    }
}

void StarNextGrowSelect::updateGame(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    if (readGrowStar() == data::CommonConstData::INIT_VALUE_INT) {
        const int star = drawStar();
        if (star == data::CommonConstData::INIT_VALUE_INT) {
            engine::log("育てる星がないのでエンディングへ");
            // Stops the polling, so the ending is asked for once.
            unschedule(&StarNextGrowSelect::updateGame);
            getChangeScene()->changeScene(data::ChangeSceneData::SCENE_ENDING, kEndingTransition);
            // Without an ending to show, the screen still opens (with nothing to grow), so the
            // player is never held here.
            if (getState()->state() == State::FLOW_STAR_SELECT) {
                getState()->changeState(State::FLOW_STAR_START);
            }
            return;
        }
        startNewStar(star);
    }
    getState()->changeState(State::FLOW_STAR_START);
}

} // namespace star
