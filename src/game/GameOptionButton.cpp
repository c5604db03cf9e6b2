/*
 * Builds a button near the display's far corner that is enabled in normal play and pushes the
 * option scene when its action runs.
 */
#include "game/GameOptionButton.h"

#include "data/ChangeSceneData.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"

namespace game {

GameOptionButton* GameOptionButton::create() {
    return engine::createAutoreleased<GameOptionButton>();
}

bool GameOptionButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_BUTTON_OPTION);
    addEnableState(data::State::FLOW_GAME_START);
    createButton("button_game_option_off.png", "button_game_option_on.png",
                 "button_game_option_off.png");
    setButtonScale(1.5625f);
    extensionArea(engine::Size(5, 50));
    // The tutorial button uses the same scale and extension at an offset of 130, so moving or
    // enlarging one affects the 70-unit spacing.
    setButtonPosition(engine::Vec2(getDisplayEndWidth() - 60, getDisplayEndHeight() - 30));
    return true;
}

void GameOptionButton::executeContent() {
    getChangeScene()->pushScene(data::ChangeSceneData::SCENE_OPTION, 0.5f, getState()->state());
}

} // namespace game
