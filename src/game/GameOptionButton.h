#pragma once

#include "base/NormalButton.h"

namespace game {

// Opens the option screen over the home screen.
class GameOptionButton : public NormalButton {
public:
    static GameOptionButton* create();
    bool init() override;

    void executeContent() override;
};

} // namespace game
