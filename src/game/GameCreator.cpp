/*
 * Makes actors of the home screen from their tags: the idle food calculation, the tutorial, option
 * and offer buttons, and the message label and selector. The offer panel behind the offer button
 * comes from GameAdMovieCreator instead.
 */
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
    // A constant table built at compile time and shared by all calls. Adding an actor takes one
    // row and the include of its header, since make needs the full class.
    static constexpr MakerRow kTable[] = {
        {GameTag::GAME_CLASS_NEGLECT_FOOD, &make<GameCalcNeglectFood>},
        {GameTag::GAME_CLASS_BUTTON_TUTORIAL, &make<GameTutorialButton>},
        {GameTag::GAME_CLASS_BUTTON_OPTION, &make<GameOptionButton>},
        {GameTag::GAME_CLASS_BUTTON_ADMOVIE, &make<GameAdMovieButton>},
        {GameTag::GAME_CLASS_LABEL_MESSAGE, &make<GameMessageLabel>},
        {GameTag::GAME_CLASS_MESSAGE_SELECTOR, &make<GameMessageSelector>},
    };
    return createFromTable(tag, kTable);
}

} // namespace game
