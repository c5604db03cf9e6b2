/*
 * Maps the tags of the offer panel and its parts to the functions that make them.
 */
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

// Each tag here is the one the class gives itself in init, and the parts find one another by it
// under the panel. A new part needs a row here as well as its own tag.
Actor* GameAdMovieCreator::createActor(int tag) {
    static constexpr MakerRow kTable[] = {
        {GameTag::GAME_CLASS_ADMOVIE, &make<GameAdMovieBack>},
        {GameTag::GAME_CLASS_ADMOVIE_BUTTON_CLOSE, &make<GameAdMovieCloseButton>},
        {GameTag::GAME_CLASS_ADMOVIE_BUTTON_SEE, &make<GameAdMovieSeeButton>},
        {GameTag::GAME_CLASS_ADMOVIE_POINT, &make<GameAdMoviePointLabel>},
    };
    return createFromTable(tag, kTable);
}

} // namespace game
