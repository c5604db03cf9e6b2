/*
 * Passes itself and its own drawn flag to the shared digit helpers, which place it and skip
 * repeated numbers.
 */
#include "game/GameFeverMinutsLabel.h"

#include "data/GameTag.h"
#include "game/GameFeverCountdownDigits.h"

namespace game {

GameFeverMinutsLabel* GameFeverMinutsLabel::create() {
    return engine::createAutoreleased<GameFeverMinutsLabel>();
}

bool GameFeverMinutsLabel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_INFO_FEVER_MINUTS);
    // One place, so 0 minutes shows as a single 0.
    fever_digits::setUp(this, 68, 1);
    return true;
}

void GameFeverMinutsLabel::updateInfo(int minutes) {
    fever_digits::show(this, drawn_, minutes);
}

} // namespace game
