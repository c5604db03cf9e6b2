/*
 * Offers the way to the grow screen from the two flow states that init enables, and init gives up
 * unless the base, the bar entry and the pause timer are all ready.
 */
#include "common/CommonBarGrowButton.h"

#include "data/ChangeSceneData.h"
#include "data/CommonGameTag.h"
#include "data/State.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"
#include "lib/tool/PauseTimer.h"

namespace common {

using data::State;

CommonBarGrowButton* CommonBarGrowButton::create() {
    return engine::createAutoreleased<CommonBarGrowButton>();
}

bool CommonBarGrowButton::init() {
    if (!BaseCommonBar::init() ||
        !initCommonBar(data::CommonGameTag::COMMON_CLASS_BAR_GROW_BUTTON, 1, "grow") ||
        !createPauseTimer()) {
        return false;
    }
    addEnableState(State::FLOW_GAME_START);
    addEnableState(State::FLOW_STAR_START);
    return true;
}

void CommonBarGrowButton::executeContent() {
    // Checked before the scene change, because making the new scene overwrites the flow state.
    if (getState()->state() == State::FLOW_GAME_START) {
        getPauseTimer()->startAway();
    }
    getChangeScene()->changeScene(data::ChangeSceneData::SCENE_GROW, 0.5f);
}

} // namespace common
