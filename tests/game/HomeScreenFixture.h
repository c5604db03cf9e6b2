#pragma once

#include "data/CommonConstData.h"
#include "data/CommonDataKey.h"
#include "data/DataKey.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Transition.h"
#include "game/GameScene.h"
#include "game/LiveCameraButton.h"
#include "game/LiveCameraHamster.h"
#include "game/LiveCameraManager.h"
#include "lib/InitBaseSaveData.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace hamcam::test {

// The home screen as a player meets it: the headless engine with a fresh store brought through
// the launch set-up, a fixed random seed, and the real scene switcher. Frames are 1/60 s and the
// fake clock moves with them. The tutorial counts as seen unless a test says otherwise, so that
// its screen does not cover the home screen.
class HomeScreenTest : public HeadlessFixture {
protected:
    using State = data::State;
    using DataKey = data::DataKey;
    using GameTag = data::GameTag;

    static constexpr long kSeed = 20240401;

    HeadlessEngine::Options options() const override {
        HeadlessEngine::Options o;
        o.withRenderer = false;
        return o;
    }

    void SetUp() override {
        engine::setLogQuiet(true);
        HeadlessFixture::SetUp();
        // The singletons outlive tests: drop a push another test left pending.
        if (changer()->getReturnState() != data::CommonConstData::INIT_VALUE_INT) {
            changer()->popScene();
        }
        setState(0);
        launchSetUp();
        store().setBool(DataKey::DATAKEY_BOOL_TUTORIAL_START, true);
        srand48(kSeed);
    }

    void TearDown() override {
        HeadlessFixture::TearDown();
        engine::setLogQuiet(false);
    }

    // What the boot scene does to the store on every launch (first-start values included when
    // the store is new).
    static void launchSetUp() {
        engine::RefPtr<lib::InitBaseSaveData> init = lib::InitBaseSaveData::create();
        init->updateData(store().getInt(data::CommonDataKey::DATAKEY_INT_VERSION));
        init->initData();
    }

    static engine::SettingsStore& store() { return engine::SettingsStore::instance(); }
    static lib::SingletonChangeScene* changer() { return lib::SingletonChangeScene::getInstance(); }
    static int state() { return lib::SingletonGameState::getInstance()->state(); }
    static void setState(int s) { lib::SingletonGameState::getInstance()->changeState(s); }
    static engine::Director& director() { return engine::Director::instance(); }
    static int now() { return static_cast<int>(engine::clock::now()); }

    // Steps frames until `done` holds, at most `maxFrames`; whether it came to hold.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            step();
        }
        return done();
    }

    // Switches to the home screen (no transition) and runs it until it plays.
    void enterHome() {
        changer()->changeScene(2, 0);
        ASSERT_TRUE(stepUntil([] { return state() == State::FLOW_GAME_START; }, 60))
            << "the home screen did not finish loading; state " << state();
    }

    // The layer of the scene on top; during a transition, of the scene coming in.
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
    static game::GameScene* home() { return dynamic_cast<game::GameScene*>(runningLayer()); }

    // The home screen's actor under `tag`, as T.
    template <class T> static T* homeActor(int tag) {
        game::GameScene* layer = home();
        return layer != nullptr ? dynamic_cast<T*>(layer->getChildByTag(tag)) : nullptr;
    }

    // Camera c of the running home screen.
    static game::LiveCameraButton* camera(int c) {
        auto* manager = homeActor<game::LiveCameraManager>(GameTag::GAME_CLASS_LIVECAMERA_MANAGER);
        if (manager == nullptr) {
            return nullptr;
        }
        for (Actor* content : manager->getContentChildren()) {
            auto* button = dynamic_cast<game::LiveCameraButton*>(content);
            if (button != nullptr && button->getCameraIndex() == c) {
                return button;
            }
        }
        return nullptr;
    }
    // Where camera c is on the screen.
    static engine::Vec2 cameraPoint(int c) {
        game::LiveCameraButton* button = camera(c);
        return button != nullptr ? button->getPosition() : engine::Vec2(-1000, -1000);
    }
    // Whether camera c shows its hamster now.
    static bool showsHamster(int c) {
        game::LiveCameraButton* button = camera(c);
        return button != nullptr && button->isCameraEnabled() && button->getHamster() != nullptr &&
               button->getHamster()->isShown() && button->getHamster()->isVisible();
    }
};

} // namespace hamcam::test
