/*
 * The leftmost bar button: on the other screens a press changes to the game scene, while on the
 * game screen it pushes the neglect harvest scene if the badge shows a number above zero.
 */
#include "common/CommonBarGameButton.h"

#include "base/ChildByTag.h"
#include "common/GameNeglectLabel.h"
#include "data/ChangeSceneData.h"
#include "data/CommonGameTag.h"
#include "data/State.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"

namespace common {

using data::State;

CommonBarGameButton* CommonBarGameButton::create() {
    return engine::createAutoreleased<CommonBarGameButton>();
}

bool CommonBarGameButton::init() {
    // The steps run from left to right and stop at the first failure, so the tag, pictures and
    // timer are set up only on an initialised base.
    if (!BaseCommonBar::init() ||
        !initCommonBar(data::CommonGameTag::COMMON_CLASS_BAR_GAME_BUTTON, 0, "game") ||
        !createPauseTimer()) {
        return false;
    }
    addEnableState(State::FLOW_GAME_START);
    addEnableState(State::FLOW_GROW_START);
    addEnableState(State::FLOW_STAR_START);
    return true;
}

void CommonBarGameButton::executeContent() {
    int state = getState()->state();
    if (state != State::FLOW_GAME_START) {
        getChangeScene()->changeScene(data::ChangeSceneData::SCENE_GAME, 0.5f);
        return;
    }
    engine::Node* scene = getScene();
    auto* badge =
        childByTag<GameNeglectLabel>(scene, data::CommonGameTag::COMMON_CLASS_LABEL_NEGLECT);
    // With no badge in the scene, or a shown number of 0, the press does nothing.
    if (badge != nullptr && badge->getShownNumber() > 0) {
        getChangeScene()->pushScene(data::ChangeSceneData::SCENE_NEGLECT_HARVEST, 0.5f, state);
    }
}

} // namespace common
