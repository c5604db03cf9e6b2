#pragma once

#include "data/ChangeSceneData.h"

#include <memory>

namespace engine {
class Scene;
}

namespace lib {

// Every screen change goes through here, by scene id. A push remembers one flow state to return
// to; a second push before the pop overwrites it.
class SingletonChangeScene {
public:
    using SCENE_KIND = data::ChangeSceneData::SCENE_KIND;

    // Created on first use; lives until the process ends.
    static SingletonChangeScene* getInstance();

    // Replaces the running scene; a fade through black when seconds > 0. An id without a scene
    // logs a line and changes nothing.
    void changeScene(SCENE_KIND kind, float seconds);
    // Shows the scene over the running one, which stays alive and paused; returnState is
    // restored by the pop.
    void pushScene(SCENE_KIND kind, float seconds, int returnState);
    // Back to the scene below and its saved flow state; nothing without a pending push.
    void popScene();
    // Saves the play time of the game timer of the scene on top.
    void pauseTimer();
    // The scene the player is looking at: the running scene, or during a transition the scene
    // coming in. nullptr before the first scene runs.
    static engine::Scene* sceneOnTop();

    int getSceneKind() const { return sceneKind_; }
    // -999 while no push is pending.
    int getReturnState() const { return returnState_; }

private:
    SingletonChangeScene();
    // Steps shared by change and push: the scene for `kind`, faded in when seconds > 0, or
    // nullptr (nothing touched) for an id without a scene.
    engine::Scene* prepareScene(SCENE_KIND kind, float seconds);

    std::unique_ptr<data::ChangeSceneData> table_;
    int sceneKind_ = 0;
    int returnState_;
};

} // namespace lib
