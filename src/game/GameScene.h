#pragma once

#include "base/BaseScene.h"

namespace game {

// The home screen (scene 2). For now its backdrop only; the cameras, the information band and
// the buttons join it later.
class GameScene : public BaseScene {
public:
    static GameScene* create();
    static engine::Scene* createScene();
    bool init() override;

    void createContents() override;
    void createClasses() override {}
};

} // namespace game
