#pragma once

#include "base/SingletonFunction.h"
#include "engine/Layer.h"
#include "lib/WriteSaveData.h"

namespace engine {
class Scene;
}

// The first scene of the process: in its first frame it preloads the sounds, brings the saved
// data up to date, seeds the random generator and switches to the logo.
class BootScene : public engine::Layer, public SingletonFunction, public lib::WriteSaveData {
public:
    static BootScene* create();
    static engine::Scene* createScene();
    bool init() override;

    void update(float dt) override;
    bool isBooted() const { return booted_; }

private:
    void boot();

    bool booted_ = false;
};
