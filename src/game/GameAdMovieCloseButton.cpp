/*
 * Returns the screen to normal play, which makes the panel hide itself. The press is ignored while
 * the see button, found through the common parent, has a movie running.
 */
#include "game/GameAdMovieCloseButton.h"

#include "base/ChildByTag.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "game/GameAdMovieSeeButton.h"
#include "lib/SingletonGameState.h"

namespace game {

GameAdMovieCloseButton* GameAdMovieCloseButton::create() {
    return engine::createAutoreleased<GameAdMovieCloseButton>();
}

bool GameAdMovieCloseButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_ADMOVIE_BUTTON_CLOSE);
    addEnableState(data::State::FLOW_GAME_ADMOVIE);
    createButton("button_album_close_off.png", "button_album_close_on.png",
                 "button_album_close_off.png");
    setButtonScale(1.875f);
    setButtonPosition(engine::Vec2(150, -250));
    return true;
}

void GameAdMovieCloseButton::executeContent() {
    engine::Node* panel = getParent();
    auto* see =
        childByTag<GameAdMovieSeeButton>(panel, data::GameTag::GAME_CLASS_ADMOVIE_BUTTON_SEE);
    // The see button changes the state itself once the movie has ended and the points are stored,
    // so leaving the panel is left to it. If no see button is found, the press simply closes.
    if (see != nullptr && see->isMoviePlaying()) {
        return;
    }
    getState()->changeState(data::State::FLOW_GAME_START);
}

} // namespace game
