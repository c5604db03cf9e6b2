/*
 * Maps the information band's tags to maker functions for the base class lookup. It has no init of
 * its own and so, unlike the fever and live-camera creators, sets no tag.
 */
#include "game/GameInfoCreator.h"

#include "data/GameTag.h"
#include "game/GameAddStarPoint.h"
#include "game/GameFeverInfoSprite.h"
#include "game/GameFeverMinutsLabel.h"
#include "game/GameFeverSecondLabel.h"
#include "game/GamePointStar.h"

namespace game {

GameInfoCreator* GameInfoCreator::create() {
    return engine::createAutoreleased<GameInfoCreator>();
}

Actor* GameInfoCreator::createActor(int tag) {
    using data::GameTag;
    // The last two rows are requested separately by GameScene::createInfo, which puts those labels
    // inside the fever band.
    static constexpr MakerRow kTable[] = {
        {GameTag::GAME_CLASS_INFO_POINT_STAR, &make<GamePointStar>},
        {GameTag::GAME_CLASS_INFO_POINT_STAR_ADD, &make<GameAddStarPoint>},
        {GameTag::GAME_CLASS_INFO_FEVER_SPRITE, &make<GameFeverInfoSprite>},
        {GameTag::GAME_CLASS_INFO_FEVER_MINUTS, &make<GameFeverMinutsLabel>},
        {GameTag::GAME_CLASS_INFO_FEVER_SECOND, &make<GameFeverSecondLabel>},
    };
    return createFromTable(tag, kTable);
}

} // namespace game
