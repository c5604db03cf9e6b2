#pragma once

#include "base/Actor.h"

#include <array>
#include <string>

namespace game {

// Picks one hint for the message line each time the home screen is built.
class GameMessageSelector : public Actor {
public:
    // The hints' keys in the string tables (lib::Texts).
    static constexpr std::array<const char*, 5> MESSAGE_ARRAY{
        "game.hint.1", "game.hint.2", "game.hint.3", "game.hint.4", "game.hint.5"};

    static GameMessageSelector* create();
    bool init() override;

    // The text of one of MESSAGE_ARRAY in the current language, drawn with equal chances.
    std::string selectSentence() const;
    // The index a unit random number r in [0, 1) selects.
    static int selectIndex(double r);

    void updateGame(float seconds);
};

} // namespace game
