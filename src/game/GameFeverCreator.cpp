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
    Actor* actor = nullptr;
    if (tag == GameTag::GAME_CLASS_FEVER_TURNOFF) {
        actor = FeverTurnOff::create();
    } else if (tag == GameTag::GAME_CLASS_EYECATCH_FEVER) {
        actor = FeverEyecatch::create();
    } else if (tag == GameTag::GAME_CLASS_FEVER_TIME) {
        actor = GameFeverTime::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace game
