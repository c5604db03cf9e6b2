/*
 * Boots a single-colour scene through the engine's director, then stops and restarts its animation
 * as the application leaves and returns to the foreground.
 */
#include "EmptySceneApplication.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"

namespace desktop {

bool EmptySceneApplication::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    director.setAnimationInterval(1.0 / 60.0);
    director.setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
    engine::Scene* scene = engine::Scene::create();
    // Returning false reports a failed launch before a null scene can be used or run.
    if (scene == nullptr) {
        return false;
    }
    scene->addChild(engine::LayerColor::create(kBackground));
    director.runWithScene(scene);
    return true;
}

void EmptySceneApplication::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
}

void EmptySceneApplication::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
}

} // namespace desktop
