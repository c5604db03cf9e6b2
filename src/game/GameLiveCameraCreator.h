#pragma once

#include "base/BaseCreator.h"

namespace game {

// Makes the live-camera group: its manager, factory and layout table, and the camera buttons
// the factory lays out.
class GameLiveCameraCreator : public BaseCreator {
public:
    static GameLiveCameraCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace game
