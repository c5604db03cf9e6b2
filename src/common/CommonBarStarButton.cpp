/*
 * Offers the way to the star screens from the two flow states that init enables. executeContent
 * uses the pause timer made in init, then lets one stored flag choose between two scenes.
 */
#include "common/CommonBarStarButton.h"

#include "data/ChangeSceneData.h"
#include "data/CommonGameTag.h"
#include "data/DataKey.h"
#include "data/State.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/tool/PauseTimer.h"

namespace common {

using data::State;

CommonBarStarButton* CommonBarStarButton::create() {
    return engine::createAutoreleased<CommonBarStarButton>();
}

bool CommonBarStarButton::init() {
    if (!BaseCommonBar::init() ||
        !initCommonBar(data::CommonGameTag::COMMON_CLASS_BAR_STAR_BUTTON, 2, "star") ||
        !createPauseTimer()) {
        return false;
    }
    addEnableState(State::FLOW_GAME_START);
    addEnableState(State::FLOW_GROW_START);
    return true;
}

void CommonBarStarButton::executeContent() {
    // Going on from FLOW_GROW_START makes no stamp here, so the time already stored for leaving
    // the home screen stands.
    if (getState()->state() == State::FLOW_GAME_START) {
        getPauseTimer()->startAway();
    }
    bool story = getRead()->readBoolData(data::DataKey::DATAKEY_BOOL_STAR_ANIMATION);
    getChangeScene()->changeScene(
        story ? data::ChangeSceneData::SCENE_STARSTORY : data::ChangeSceneData::SCENE_STAR, 0.5f);
}

} // namespace common
