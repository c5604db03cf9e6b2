#pragma once

#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Transition.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hamcam::test {

// The shared headless engine (fresh director, store, assets, fake clock) and a quiet log for
// every test. Frames may be of any length here, so that play-time sums come out exact; the fake
// clock moves with them. Touches go straight to the director's dispatcher.
class ShellTestFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::setLogQuiet(true);
        engine_ = std::make_unique<HeadlessEngine>();
        // The singletons outlive tests: drop a push another test left pending.
        if (changer()->getReturnState() != data::CommonConstData::INIT_VALUE_INT) {
            changer()->popScene();
        }
        setState(0);
        // The tutorial counts as seen, so that it does not open over the home screen by itself.
        store().setBool(data::DataKey::DATAKEY_BOOL_TUTORIAL_START, true);
    }

    void TearDown() override {
        engine_.reset();
        engine::setLogQuiet(false);
    }

    static engine::Director& director() { return engine::Director::instance(); }
    static lib::SingletonChangeScene* changer() { return lib::SingletonChangeScene::getInstance(); }
    static int state() { return lib::SingletonGameState::getInstance()->state(); }
    static void setState(int s) { lib::SingletonGameState::getInstance()->changeState(s); }
    static engine::SettingsStore& store() { return engine::SettingsStore::instance(); }
    engine::Renderer* renderer() const { return engine_->renderer(); }

    static void step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            engine::clock::advanceFake(dt);
            director().mainLoop(dt);
        }
    }

    static void touchBegin(engine::Vec2 p, int id = 0) {
        director().getTouchDispatcher().touchesBegan({{id, p}});
    }
    static void touchMove(engine::Vec2 p, int id = 0) {
        director().getTouchDispatcher().touchesMoved({{id, p}});
    }
    static void touchEnd(engine::Vec2 p, int id = 0) {
        director().getTouchDispatcher().touchesEnded({{id, p}});
    }
    static void tap(engine::Vec2 p, int id = 0) {
        touchBegin(p, id);
        touchEnd(p, id);
    }

    // The layer of the scene shown now; during a transition, of the scene coming in.
    static engine::Node* runningLayer() {
        engine::Scene* scene = director().getRunningScene();
        if (scene == nullptr) {
            return nullptr;
        }
        if (engine::TransitionScene* fade = scene->asTransition()) {
            scene = fade->getInScene();
        }
        return scene->getChildrenCount() > 0 ? scene->getChildren().front() : nullptr;
    }
    template <class T> static T* runningLayerAs() { return dynamic_cast<T*>(runningLayer()); }

private:
    std::unique_ptr<HeadlessEngine> engine_;
};

} // namespace hamcam::test
