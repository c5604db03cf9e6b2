/*
 * Decides on each update whether the offer is on show, from the stored catch count, open cameras
 * and push flag. A press sets both the member flag and the stored flag, then changes the state to
 * open the panel. Both flags hide the button for the rest of the window and are cleared once the
 * count leaves it, which readies the next offer.
 */
#include "game/GameAdMovieButton.h"

#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"

#include <algorithm>

namespace game {

using data::DataKey;

namespace {

// Catches per open camera between two windows.
constexpr int kCatchesPerCamera = 10;
constexpr int kFewestCameras = 2;

} // namespace

bool GameAdMovieButton::isOfferWindow(int catches, int cameras) {
    const int c = std::clamp(cameras, kFewestCameras, data::GameConstData::MAX_CAMERA_NUM);
    // With 2 cameras the period is 20, so the window is open at 20 to 22 catches, 40 to 42 and so
    // on; with 3 it is 30 to 33. The first test keeps 0 to 2 catches out, whose remainder would
    // pass. The clamp also keeps the divisor above zero.
    const int period = kCatchesPerCamera * c;
    return catches >= period && catches % period <= c;
}

GameAdMovieButton* GameAdMovieButton::create() {
    return engine::createAutoreleased<GameAdMovieButton>();
}

bool GameAdMovieButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_BUTTON_ADMOVIE);
    addEnableState(data::State::FLOW_GAME_START);
    createButton("button_game_admovie_off.png", "button_game_admovie_on.png",
                 "button_game_admovie_off.png");
    setButtonPosition(engine::Vec2(64, getDisplayStartHeight() + 676));
    showOffer(false);
    schedule(&GameAdMovieButton::updateGame);
    return true;
}

void GameAdMovieButton::showOffer(bool shown) {
    setVisible(shown);
    if (shown) {
        enableButton();
    } else {
        disableButton();
    }
}

void GameAdMovieButton::executeContent() {
    pressed_ = true;
    writeBoolData(DataKey::DATAKEY_BOOL_ADMOVIE_PUSH, true);
    getState()->changeState(data::State::FLOW_GAME_ADMOVIE);
}

void GameAdMovieButton::updateGame(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    const int catches = getRead()->readIntegerData(DataKey::DATAKEY_INT_HAMSTER_CATCH_NUM);
    const int cameras = getRead()->readIntegerData(DataKey::DATAKEY_INT_CAMERA_OPEN);
    const bool pushed = getRead()->readBoolData(DataKey::DATAKEY_BOOL_ADMOVIE_PUSH);
    if (isOfferWindow(catches, cameras)) {
        showOffer(!pressed_ && !pushed);
        return;
    }
    // Written only when set, so that updates outside a window do not write the save data each
    // time.
    if (pushed) {
        writeBoolData(DataKey::DATAKEY_BOOL_ADMOVIE_PUSH, false);
    }
    pressed_ = false;
    showOffer(false);
}

} // namespace game
