/*
 * Runs the reward from tap to payment along two routes. With a movie ready, executeContent starts
 * it and schedules checkMovieEnd, which polls until the end is reported and then pays. With none
 * ready, an advert is requested and reward runs straight away. Both routes end in reward, which
 * stores the points and returns to play.
 */
#include "game/GameAdMovieSeeButton.h"

#include "base/ChildByTag.h"
#include "bridge/NativeCodeLauncher.h"
#include "data/DataKey.h"
#include "data/GameTag.h"
#include "data/SoundData.h"
#include "data/State.h"
#include "game/GameAdMoviePointLabel.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/Sound.h"

namespace game {

using data::DataKey;

GameAdMovieSeeButton* GameAdMovieSeeButton::create() {
    return engine::createAutoreleased<GameAdMovieSeeButton>();
}

bool GameAdMovieSeeButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_ADMOVIE_BUTTON_SEE);
    addEnableState(data::State::FLOW_GAME_ADMOVIE);
    createButton("button_game_admovie_see_off.png", "button_game_admovie_see_on.png",
                 "button_game_admovie_see_off.png");
    setButtonPosition(engine::Vec2(-150, -250));
    return true;
}

// Reads the number on the label so that the payment matches the panel. The fallback computes it
// from the same table.
int GameAdMovieSeeButton::getRewardPoint() const {
    engine::Node* panel = getParent();
    auto* label = childByTag<GameAdMoviePointLabel>(panel, data::GameTag::GAME_CLASS_ADMOVIE_POINT);
    if (label != nullptr) {
        return label->getNumData();
    }
    return GameAdMoviePointLabel::getRewardPoint(
        getRead()->readIntegerData(DataKey::DATAKEY_INT_CAMERA_OPEN));
}

void GameAdMovieSeeButton::executeContent() {
    // One movie at a time: a second tap while it plays would start another.
    if (playing_) {
        return;
    }
    if (NativeCodeLauncher::isOkMovieReward()) {
        lib::Sound::stopBGM();
        NativeCodeLauncher::playMovieReward();
        // From here until the end is reported, this flag blocks further taps and also holds the
        // close button back.
        playing_ = true;
        schedule(&GameAdMovieSeeButton::checkMovieEnd);
        return;
    }
    NativeCodeLauncher::viewInterstitialAd();
    reward();
}

void GameAdMovieSeeButton::checkMovieEnd(float seconds) {
    if (!NativeCodeLauncher::isEndMovieReward()) {
        return;
    }
    // Polling stops before the payment, so one movie pays once. The flag is cleared too, so the
    // button works at the next offer.
    unschedule(&GameAdMovieSeeButton::checkMovieEnd);
    playing_ = false;
    lib::Sound::playBGM(data::SoundData::BGM_GAME, true);
    reward();
}

void GameAdMovieSeeButton::reward() {
    // Stored before the state changes, because GameAddStarPoint pays pending points into the
    // balance once normal play is back.
    writeIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD, getRewardPoint());
    getState()->changeState(data::State::FLOW_GAME_START);
}

} // namespace game
