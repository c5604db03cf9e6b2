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
    Actor* actor = nullptr;
    if (tag == data::GameTag::GAME_CLASS_INFO_POINT_STAR) {
        actor = GamePointStar::create();
    } else if (tag == data::GameTag::GAME_CLASS_INFO_POINT_STAR_ADD) {
        actor = GameAddStarPoint::create();
    } else if (tag == data::GameTag::GAME_CLASS_INFO_FEVER_SPRITE) {
        actor = GameFeverInfoSprite::create();
    } else if (tag == data::GameTag::GAME_CLASS_INFO_FEVER_MINUTS) {
        actor = GameFeverMinutsLabel::create();
    } else if (tag == data::GameTag::GAME_CLASS_INFO_FEVER_SECOND) {
        actor = GameFeverSecondLabel::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace game
