/*
 * Builds a screen in steps driven by the flow state and then stops watching it. init schedules
 * updateGame, which waits for the prepare state, fills the empty layer and moves on to the load
 * state. When the loading actors are done it moves to the finish state and unschedules itself. The
 * three state numbers have to be set, through initScene or the single setters, before updateGame
 * can recognise its states.
 */
#include "base/BaseScene.h"

#include "base/Actor.h"
#include "base/BaseCreator.h"
#include "bridge/NativeCodeLauncher.h"
#include "data/CommonAttribute.h"
#include "data/CommonConstData.h"
#include "data/State.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "lib/BaseCheckCollision.h"
#include "lib/BaseCheckTouch.h"
#include "lib/GameTimer.h"
#include "lib/SingletonGameState.h"

engine::Scene* BaseScene::createScene(BaseScene* layer) {
    if (layer == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    if (scene != nullptr) {
        scene->addChild(layer);
    }
    return scene;
}

bool BaseScene::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B{255, 255, 255, 255})) {
        return false;
    }
    schedule(&BaseScene::updateGame);
    lib::Display::init();
    return true;
}

void BaseScene::sendTracking(const std::string& name) {
    NativeCodeLauncher::sendView((name + "(Android)").c_str());
}

void BaseScene::initScene(const std::string& trackingName, int prepareState, int loadState,
                          int finishState) {
    sendTracking(trackingName);
    addInitPrepareState(prepareState);
    addInitLoadState(loadState);
    addInitFinishState(finishState);
}

BaseCreator* BaseScene::addCreator(BaseCreator* creator, int creatorZ,
                                   std::initializer_list<ActorPlace> places) {
    if (creator == nullptr) {
        return nullptr;
    }
    // The creator becomes a child under its own tag, and the actors it makes here are its
    // siblings, not its children.
    addChild(creator, creatorZ, creator->getTag());
    placeActors(this, creator, places);
    return creator;
}

void BaseScene::placeActors(engine::Node* parent, BaseCreator* creator,
                            std::initializer_list<ActorPlace> places) {
    if (parent == nullptr || creator == nullptr) {
        return;
    }
    for (const ActorPlace& place : places) {
        if (Actor* actor = creator->createActor(place.tag)) {
            parent->addChild(actor, place.z, place.tag);
        }
    }
}

bool BaseScene::isAllLoaded() const {
    const std::string loadKey = data::CommonConstData::CONFIRM_LOAD;
    for (engine::Node* child : getChildren()) {
        auto* actor = dynamic_cast<Actor*>(child);
        // Plain nodes and actors without the load attribute do not hold the scene up.
        if (actor == nullptr || !actor->hasAttribute(data::CommonAttribute::ATTR_ACTOR_LOAD)) {
            continue;
        }
        // An actor that never registered the confirm has nothing to finish and counts as loaded.
        if (actor->isAddConfirm(loadKey) && !actor->isConfirmEnd(loadKey)) {
            engine::log("まだロードできない %d", actor->getTag());
            return false;
        }
    }
    return true;
}

void BaseScene::createServiceActors() {
    Actor* services[] = {lib::BaseCheckTouch::create(), lib::BaseCheckCollision::create(),
                         lib::GameTimer::create()};
    for (Actor* actor : services) {
        if (actor != nullptr) {
            addChild(actor, data::State::VIEW_MOST_BACK, actor->getTag());
        }
    }
}

void BaseScene::updateGame(float seconds) {
    lib::SingletonGameState* state = getState();
    // The empty-layer check keeps the build from running twice, because the children added below
    // make it fail. A child added to the layer earlier would keep the screen from being built at
    // all.
    if (state->state() == prepareState_ && isAllObjectDeleted()) {
        createServiceActors();
        createContents();
        createClasses();
        state->changeState(loadState_);
    }
    // The state is read afresh, so if the change above already shows, a scene with nothing left to
    // load finishes in the same frame.
    if (state->state() == loadState_ && isAllLoaded()) {
        state->changeState(finishState_);
        unschedule(&BaseScene::updateGame);
    }
}
