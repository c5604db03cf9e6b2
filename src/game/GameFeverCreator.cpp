/*
 * Maps the fever tags to maker functions in a constant table, which createActor hands to the base
 * class lookup along with the requested tag.
 */
#include "game/GameFeverCreator.h"

#include "data/GameTag.h"
#include "game/FeverEyecatch.h"
#include "game/FeverTurnOff.h"
#include "game/GameFeverTime.h"

namespace game {

using data::GameTag;

GameFeverCreator* GameFeverCreator::create() {
    return engine::createAutoreleased<GameFeverCreator>();
}

bool GameFeverCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(GameTag::GAME_CLASS_CREATOR_FEVER);
    return true;
}

Actor* GameFeverCreator::createActor(int tag) {
    // GameScene::createFever asks for these actors by tag, so a new one needs a row here and an
    // entry there.
    static constexpr MakerRow kTable[] = {
        {GameTag::GAME_CLASS_FEVER_TURNOFF, &make<FeverTurnOff>},
        {GameTag::GAME_CLASS_EYECATCH_FEVER, &make<FeverEyecatch>},
        {GameTag::GAME_CLASS_FEVER_TIME, &make<GameFeverTime>},
    };
    return createFromTable(tag, kTable);
}

} // namespace game
