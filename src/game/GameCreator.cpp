#include "game/GameCreator.h"

#include "data/GameTag.h"
#include "game/GameAdMovieButton.h"
#include "game/GameCalcNeglectFood.h"
#include "game/GameMessageLabel.h"
#include "game/GameMessageSelector.h"
#include "game/GameOptionButton.h"
#include "game/GameTutorialButton.h"

namespace game {

using data::GameTag;

GameCreator* GameCreator::create() {
    return engine::createAutoreleased<GameCreator>();
}

bool GameCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(GameTag::GAME_CLASS_CREATOR);
    return true;
}

Actor* GameCreator::createActor(int tag) {
    Actor* actor = nullptr;
    if (tag == GameTag::GAME_CLASS_NEGLECT_FOOD) {
        actor = GameCalcNeglectFood::create();
    } else if (tag == GameTag::GAME_CLASS_BUTTON_TUTORIAL) {
        actor = GameTutorialButton::create();
    } else if (tag == GameTag::GAME_CLASS_BUTTON_OPTION) {
        actor = GameOptionButton::create();
    } else if (tag == GameTag::GAME_CLASS_BUTTON_ADMOVIE) {
        actor = GameAdMovieButton::create();
    } else if (tag == GameTag::GAME_CLASS_LABEL_MESSAGE) {
        actor = GameMessageLabel::create();
    } else if (tag == GameTag::GAME_CLASS_MESSAGE_SELECTOR) {
        actor = GameMessageSelector::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace game
