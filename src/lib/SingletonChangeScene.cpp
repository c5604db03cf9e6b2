/*
 * Builds the scene for an id and hands it to the Director, either in place of the running scene or
 * on top of it. Both ways go through prepareScene(), which saves the play time of the screen being
 * left and refreshes the language before the new scene is created. A push also keeps a flow state
 * in returnState_, which popScene() restores and then clears.
 */
#include "lib/SingletonChangeScene.h"

#include "base/ChildByTag.h"
#include "data/CommonConstData.h"
#include "data/CommonTag.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "lib/GameTimer.h"
#include "lib/Language.h"
#include "lib/SingletonGameState.h"

namespace lib {

SingletonChangeScene::SingletonChangeScene()
    : returnState_(data::CommonConstData::INIT_VALUE_INT) {}

SingletonChangeScene* SingletonChangeScene::getInstance() {
    static SingletonChangeScene* instance = new SingletonChangeScene();
    return instance;
}

engine::Scene* SingletonChangeScene::prepareScene(SCENE_KIND kind, float seconds) {
    if (!table_) {
        table_ = std::make_unique<data::ChangeSceneData>();
    }
    // Tested before anything else happens, so an unknown id saves no time and leaves the language
    // and current kind alone.
    if (!table_->hasScene(kind)) {
        engine::log("シーン %d はまだないので切り替えない", kind);
        return nullptr;
    }
    pauseTimer();
    // A language chosen on the screen being left shows from this screen on.
    Language::refresh();
    // The kind is current while the new layer sets itself up, so a screen may read it there.
    int previousKind = sceneKind_;
    sceneKind_ = kind;
    engine::Scene* scene = table_->createScene(kind);
    if (scene == nullptr) {
        // The kind was set ahead of the creation, so a failed creation has to put the old one
        // back.
        sceneKind_ = previousKind;
        return nullptr;
    }
    // If no fade can be made, the scene itself is returned and appears without one.
    if (seconds > 0) {
        engine::Scene* fade = engine::TransitionFade::create(seconds, scene, engine::colors::black);
        if (fade != nullptr) {
            return fade;
        }
    }
    return scene;
}

void SingletonChangeScene::changeScene(SCENE_KIND kind, float seconds) {
    engine::Scene* scene = prepareScene(kind, seconds);
    if (scene != nullptr) {
        engine::Director::instance().replaceScene(scene);
    }
}

void SingletonChangeScene::pushScene(SCENE_KIND kind, float seconds, int returnState) {
    engine::Scene* scene = prepareScene(kind, seconds);
    if (scene != nullptr) {
        // Set only once there is a scene to push, so a failed push leaves an earlier pending state
        // in place.
        returnState_ = returnState;
        engine::Director::instance().pushScene(scene);
    }
}

void SingletonChangeScene::popScene() {
    if (returnState_ == data::CommonConstData::INIT_VALUE_INT) {
        return;
    }
    // Must run before the pop, while the scene being left is still the one on top.
    pauseTimer();
    Language::refresh();
    engine::Director::instance().popScene();
    SingletonGameState::getInstance()->changeState(returnState_);
    returnState_ = data::CommonConstData::INIT_VALUE_INT;
}

engine::Scene* SingletonChangeScene::sceneOnTop() {
    engine::Scene* running = engine::Director::instance().getRunningScene();
    if (running == nullptr) {
        return nullptr;
    }
    // During a fade the running scene is the transition itself, which wraps the scene coming in.
    if (engine::TransitionScene* transition = running->asTransition()) {
        return transition->getInScene();
    }
    return running;
}

void SingletonChangeScene::pauseTimer() {
    // During a fade the screen coming in is the one counting (see GameTimer), so it is the one
    // whose seconds are saved.
    engine::Scene* top = sceneOnTop();
    // front() on an empty child list would be undefined, hence the count check. Only the first
    // child is searched for the timer.
    if (top == nullptr || top->getChildrenCount() == 0) {
        return;
    }
    engine::Node* layer = top->getChildren().front();
    auto* timer = childByTag<GameTimer>(layer, data::CommonTag::COMMON_CLASS_GAME_TIMER);
    if (timer != nullptr) {
        timer->saveSpendTime();
    }
}

} // namespace lib
