/*
 * Runs the level bar and carries out the level-up when it fills. Level, total experience and
 * number of open stars all come from the save data, and the maximum of the bar is the span worked
 * out from them. On arrival at 100 percent, execute drives the button, the star and the labels
 * through tag lookups, in an order that matters because each reads what an earlier one stored.
 * After the last level handOverDue_ is set, and updateGame changes the scene once the banner
 * request is cleared.
 */
#include "star/StarLevelBar.h"

#include "base/ChildByTag.h"
#include "data/ChangeSceneData.h"
#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/StarDataAccessor.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "star/StarContent.h"
#include "star/StarExpTable.h"
#include "star/StarLevelLabel.h"
#include "star/StarLevelUpButton.h"
#include "star/StarNextGrowSelect.h"
#include "star/StarRemainExpLabel.h"
#include "star/StarSizeLabel.h"

namespace star {

using data::DataKey;
using data::StarTag;
using data::State;

namespace {

constexpr float kBarOffsetX = -115.0f;
constexpr float kBarOffsetY = 270.0f;
constexpr engine::Vec2 kFrontOffset{30.0f, -32.0f};
constexpr float kStoryTransition = 0.5f;

} // namespace

StarLevelBar* StarLevelBar::create() {
    return engine::createAutoreleased<StarLevelBar>();
}

bool StarLevelBar::init() {
    if (!BaseTimeBar::init()) {
        return false;
    }
    initTag(StarTag::STAR_CLASS_BAR_LEVEL);
    addEnableState(State::FLOW_STAR_START);
    const int span = calcMaxBarValue();
    // At level 10 the span is -1, so 1 stands in as a positive maximum until setUpBar stops the
    // bar full.
    createTimeBar("timebar_level_star_front.png", "timebar_level_star_back.png",
                  span > 0 ? static_cast<float>(span) : 1.0f);
    setFrontPosition(kFrontOffset);
    setUpOrDown(true);
    setPosition(getDisplayWidth() * 0.5f + kBarOffsetX, getDisplayStartHeight() + kBarOffsetY);
    // Asks for execute at 100 percent; execute asks again after each level-up.
    addArrivalPercent(100);
    schedule(&StarLevelBar::updateGame);
    return true;
}

int StarLevelBar::calcOpenStarNum() {
    lib::SingletonReadSaveData* read = lib::SingletonReadSaveData::getInstance();
    int open = 0;
    // Stars are numbered from 1, so the loop includes MAX_STAR_NUM itself.
    for (int star = 1; star <= data::GameConstData::MAX_STAR_NUM; ++star) {
        if (read->readBoolData(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, star)) {
            ++open;
        }
    }
    return open;
}

int StarLevelBar::getStarExp(int index, int openNum) {
    return StarExpTable::getStarExp(index, openNum);
}

int StarLevelBar::calcMaxBarValue() {
    return StarExpTable::calcSpan(data::StarDataAccessor::readStarLevel(), calcOpenStarNum());
}

int StarLevelBar::calcNowBarValue() {
    return StarExpTable::calcProgress(data::StarDataAccessor::readStarExp(), calcOpenStarNum());
}

void StarLevelBar::execute(float percent) {
    if (percent < 100) {
        return;
    }
    engine::Node* scene = getScene();
    if (auto* button = childByTag<StarLevelUpButton>(scene, StarTag::STAR_CLASS_BUTTON_LEVELUP)) {
        button->saveAddExp();
    }
    if (auto* star = childByTag<StarContent>(scene, StarTag::STAR_CLASS_CONTENT)) {
        star->growStar();
    }
    if (auto* level = childByTag<StarLevelLabel>(scene, StarTag::STAR_CLASS_LABEL_LEVEL)) {
        // Stores the new level, so it must come before calcMaxBarValue. Going from level 3 to 4,
        // the bar then gets the span of level 4; the other way round it would keep that of level
        // 3.
        level->updateInfo(1);
    }
    const int span = calcMaxBarValue();
    if (span < 0) {
        // Only marked here; the scene change waits in updateGame until the banner is over.
        handOverDue_ = true;
        writeBoolData(DataKey::DATAKEY_BOOL_STAR_ANIMATION, true);
    } else {
        setTimeBarMax(static_cast<float>(span));
        setBarTime(0);
    }
    addArrivalPercent(100);
    // Set in the same call as handOverDue_, so the next updateGame already finds the banner
    // pending and does not switch too early.
    writeBoolData(DataKey::DATAKEY_BOOL_EYECATCH_STAR_LEVELUP, true);
    if (auto* size = childByTag<StarSizeLabel>(scene, StarTag::STAR_CLASS_LABEL_SIZE)) {
        // Comes after growStar, which stores the size.
        size->updateInfo(0);
    }
    if (auto* remain = childByTag<StarRemainExpLabel>(scene, StarTag::STAR_CLASS_LABEL_REMAIN)) {
        remain->updateInfo(0);
    }
}

void StarLevelBar::setUpBar() {
    setUp_ = true;
    const int span = calcMaxBarValue();
    if (span < 0) {
        stopFullInitBar();
        // A star left at level 10 (the app was killed before the stories began) goes on to them.
        const int star = StarNextGrowSelect::readGrowStar();
        handOverDue_ = star != data::CommonConstData::INIT_VALUE_INT;
    } else {
        setTimeBarMax(static_cast<float>(span));
        // A star left partway through a level resumes at its progress, not at an empty bar.
        setBarTime(static_cast<float>(calcNowBarValue()));
    }
    if (auto* remain =
            childByTag<StarRemainExpLabel>(getScene(), StarTag::STAR_CLASS_LABEL_REMAIN)) {
        remain->updateInfo(0);
    }
}

void StarLevelBar::handOverToStories() {
    if (handedOver_) {
        return;
    }
    handedOver_ = true;
    stopFullInitBar();
    // Written here as well, because a star found at level 10 by setUpBar gets here without passing
    // through execute.
    writeBoolData(DataKey::DATAKEY_BOOL_STAR_ANIMATION, true);
    getChangeScene()->changeScene(data::ChangeSceneData::SCENE_STARSTORY, kStoryTransition);
}

void StarLevelBar::updateGame(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    // Done on the first frame in an enabled state, not in init, because setUpBar looks up the
    // remain label in the scene.
    if (!setUp_) {
        setUpBar();
    }
    // The level-up banner plays first; it clears its request when it ends.
    if (handOverDue_ && !getRead()->readBoolData(DataKey::DATAKEY_BOOL_EYECATCH_STAR_LEVELUP)) {
        handOverToStories();
    }
}

} // namespace star
