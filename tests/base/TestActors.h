/*
 * Supplies a scene, a loading actor and a creator whose behaviour the test passes in as functions
 * or numbers, so that the base classes can be driven without a real screen. TestScene registers
 * one state each for prepare, load and finish, and its createClasses and createContents forward to
 * the test's functions. CountingLoader holds a load confirmation open for a chosen number of
 * frames, and FunctionCreator turns a tag into an actor.
 */
#pragma once

#include "base/Actor.h"
#include "base/BaseCreator.h"
#include "base/BaseScene.h"
#include "data/CommonAttribute.h"
#include "data/CommonConstData.h"
#include "engine/Sprite.h"

#include <functional>

namespace hamcam::test {

// States of a made-up screen, away from every real decade.
inline constexpr int kTestPrepare = 900;
inline constexpr int kTestLoad = 901;
inline constexpr int kTestFinish = 902;

// A scene layer whose pictures and actors are whatever the test hands it.
class TestScene : public BaseScene {
public:
    static TestScene* create(std::function<void(TestScene*)> classes = {},
                             std::function<void(TestScene*)> contents = {}) {
        TestScene* layer = engine::createAutoreleased<TestScene>();
        if (layer != nullptr) {
            // Stored only after the layer has been made, so nothing that runs during its creation
            // can reach these functions.
            layer->classes_ = std::move(classes);
            layer->contents_ = std::move(contents);
        }
        return layer;
    }
    bool init() override {
        if (!BaseScene::init()) {
            return false;
        }
        addInitPrepareState(kTestPrepare);
        addInitLoadState(kTestLoad);
        addInitFinishState(kTestFinish);
        return true;
    }
    void createContents() override {
        // Both functions are optional, and calling an empty std::function throws.
        if (contents_) {
            contents_(this);
        }
    }
    void createClasses() override {
        if (classes_) {
            classes_(this);
        }
    }

private:
    std::function<void(TestScene*)> classes_;
    std::function<void(TestScene*)> contents_;
};

// A loading actor that finishes after a given number of its own frames (0: at once).
class CountingLoader : public Actor {
public:
    static CountingLoader* create(int frames, int tag) {
        auto* loader = engine::createAutoreleased<CountingLoader>();
        if (loader != nullptr) {
            loader->left_ = frames;
            loader->initTag(tag);
            // step ignores a loader that starts at 0, so this case has to be finished here.
            if (frames == 0) {
                loader->finishConfirm(data::CommonConstData::CONFIRM_LOAD);
            }
        }
        return loader;
    }
    bool init() override {
        if (!Actor::init()) {
            return false;
        }
        initAttribute(data::CommonAttribute::ATTR_ACTOR_LOAD);
        addConfirm(data::CommonConstData::CONFIRM_LOAD);
        schedule(&CountingLoader::step);
        return true;
    }
    void step(float) {
        // With 2 frames, left_ goes 2, 1, 0 and the second call finishes the confirmation. After
        // that the first test fails, so it is not finished again.
        if (left_ > 0 && --left_ == 0) {
            finishConfirm(data::CommonConstData::CONFIRM_LOAD);
        }
    }

private:
    int left_ = 0;
};

// A creator that makes actors with a function of the tag.
class FunctionCreator : public BaseCreator {
public:
    static FunctionCreator* create(int tag, std::function<Actor*(int)> make) {
        auto* creator = engine::createAutoreleased<FunctionCreator>();
        if (creator != nullptr) {
            creator->initTag(tag);
            creator->make_ = std::move(make);
        }
        return creator;
    }
    Actor* createActor(int tag) override {
        // A missing function and a function that returns null for the tag end the same way: the
        // caller gets null and initActor is skipped.
        Actor* actor = make_ ? make_(tag) : nullptr;
        if (actor != nullptr) {
            initActor(actor);
        }
        return actor;
    }

private:
    std::function<Actor*(int)> make_;
};

} // namespace hamcam::test
