#include "game/GameAdMovieCreator.h"

#include "data/GameTag.h"
#include "game/GameAdMovieBack.h"
#include "game/GameAdMovieCloseButton.h"
#include "game/GameAdMoviePointLabel.h"
#include "game/GameAdMovieSeeButton.h"

namespace game {

using data::GameTag;

GameAdMovieCreator* GameAdMovieCreator::create() {
    return engine::createAutoreleased<GameAdMovieCreator>();
}

bool GameAdMovieCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(GameTag::GAME_CLASS_CREATOR_ADMOVIE);
    return true;
}

Actor* GameAdMovieCreator::createActor(int tag) {
    Actor* actor = nullptr;
    if (tag == GameTag::GAME_CLASS_ADMOVIE) {
        actor = GameAdMovieBack::create();
    } else if (tag == GameTag::GAME_CLASS_ADMOVIE_BUTTON_CLOSE) {
        actor = GameAdMovieCloseButton::create();
    } else if (tag == GameTag::GAME_CLASS_ADMOVIE_BUTTON_SEE) {
        actor = GameAdMovieSeeButton::create();
    } else if (tag == GameTag::GAME_CLASS_ADMOVIE_POINT) {
        actor = GameAdMoviePointLabel::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace game
