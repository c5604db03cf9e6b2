/*
 * Passes itself and its own drawn flag to the shared digit helpers, as the minutes label does.
 */
#include "game/GameFeverSecondLabel.h"

#include "data/GameTag.h"
#include "game/GameFeverCountdownDigits.h"

namespace game {

GameFeverSecondLabel* GameFeverSecondLabel::create() {
    return engine::createAutoreleased<GameFeverSecondLabel>();
}

bool GameFeverSecondLabel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_INFO_FEVER_SECOND);
    // Right edge 80 units beyond the minutes' 68; two places make 5 show as 05.
    fever_digits::setUp(this, 148, 2);
    return true;
}

void GameFeverSecondLabel::updateInfo(int seconds) {
    fever_digits::show(this, drawn_, seconds);
}

} // namespace game
