/*
 * Shows or hides the whole offer panel by following the screen state on each scheduled update.
 * Nothing calls it to open or close: the buttons change the state and the panel reacts.
 */
#include "game/GameAdMovieBack.h"

#include "base/BaseTextInfo.h"
#include "base/ChildByTag.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "engine/Sprite.h"

namespace game {

GameAdMovieBack* GameAdMovieBack::create() {
    return engine::createAutoreleased<GameAdMovieBack>();
}

bool GameAdMovieBack::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_ADMOVIE);
    addEnableState(data::State::FLOW_GAME_ADMOVIE);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    back_ = engine::Sprite::create("back_game_admovie.png");
    if (back_ != nullptr) {
        addChild(back_, data::State::VIEW_MOST_BACK);
    }
    setVisible(false);
    schedule(&GameAdMovieBack::updateGame);
    return true;
}

void GameAdMovieBack::updateGame(float seconds) {
    const bool open = isStateRegister();
    // Still hidden although the state is open means the panel is opening now, so the label is
    // refreshed once per opening. This must run before setVisible below, which ends that
    // condition.
    if (open && !isVisible()) {
        // The reward follows the cameras open now; a camera may have opened since last time.
        auto* points = childByTag<BaseTextInfo>(this, data::GameTag::GAME_CLASS_ADMOVIE_POINT);
        if (points != nullptr) {
            points->updateInfo(0);
        }
    }
    setVisible(open);
}

} // namespace game
