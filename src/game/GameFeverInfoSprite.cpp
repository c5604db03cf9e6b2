/*
 * Derives the band's visibility afresh on each update from the play state and the saved fever
 * flag, so whatever changes the flag need not call the band.
 */
#include "game/GameFeverInfoSprite.h"

#include "data/DataKey.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "lib/SingletonReadSaveData.h"

namespace game {

GameFeverInfoSprite* GameFeverInfoSprite::create() {
    return engine::createAutoreleased<GameFeverInfoSprite>();
}

bool GameFeverInfoSprite::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_INFO_FEVER_SPRITE);
    addEnableState(data::State::FLOW_GAME_START);
    setPosition(getDisplayWidth() * 0.5f, getDisplayEndHeight() - 100);
    back_ = engine::Sprite::create("back_fevertime.png");
    // Without the image the band is still built, since the countdown labels need it as their
    // parent.
    if (back_ != nullptr) {
        addChild(back_, data::State::VIEW_MOST_BACK);
    }
    // Stays hidden until the first update has checked both conditions.
    setVisible(false);
    schedule(&GameFeverInfoSprite::updateGame);
    return true;
}

void GameFeverInfoSprite::updateGame(float seconds) {
    setVisible(isStateRegister() && getRead()->readBoolData(data::DataKey::DATAKEY_BOOL_FEVER));
}

} // namespace game
