/*
 * Opens the tutorial scene on a press, and once by itself after enough time in play. The saved
 * tutorial flag ends the waiting for good and is also what GameFeverTime checks before it lets a
 * fever start.
 */
#include "game/GameTutorialButton.h"

#include "data/ChangeSceneData.h"
#include "data/DataKey.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"

namespace game {

GameTutorialButton* GameTutorialButton::create() {
    return engine::createAutoreleased<GameTutorialButton>();
}

bool GameTutorialButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_BUTTON_TUTORIAL);
    addEnableState(data::State::FLOW_GAME_START);
    createButton("button_game_tutorial_off.png", "button_game_tutorial_on.png",
                 "button_game_tutorial_off.png");
    setButtonScale(1.5625f);
    extensionArea(engine::Size(5, 50));
    setButtonPosition(engine::Vec2(getDisplayEndWidth() - 130, getDisplayEndHeight() - 30));
    schedule(&GameTutorialButton::updateGame);
    return true;
}

void GameTutorialButton::executeContent() {
    getChangeScene()->pushScene(data::ChangeSceneData::SCENE_TUTORIAL, 0.5f, getState()->state());
}

void GameTutorialButton::updateGame(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    // On a later visit the flag is already set, so the timer stops at the first update in play.
    if (getRead()->readBoolData(data::DataKey::DATAKEY_BOOL_TUTORIAL_START)) {
        unschedule(&GameTutorialButton::updateGame);
        return;
    }
    // Only time in play is added, because the state check above returns first.
    elapsed_ += seconds;
    if (elapsed_ >= TUTORIAL_START_SEC) {
        executeContent();
        // Written here and not in executeContent, so a press alone does not set it from this
        // class.
        writeBoolData(data::DataKey::DATAKEY_BOOL_TUTORIAL_START, true);
        unschedule(&GameTutorialButton::updateGame);
    }
}

} // namespace game
