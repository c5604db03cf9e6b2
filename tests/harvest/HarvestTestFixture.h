#pragma once

#include "base/BaseScene.h"
#include "data/BaseHamsterDataKeeper.h"
#include "data/CommonConstData.h"
#include "data/CommonDataKey.h"
#include "data/DataKey.h"
#include "data/DataTag.h"
#include "data/HamsterBridgeData.h"
#include "data/HamsterDataAccessor.h"
#include "data/State.h"
#include "support/GameScreenFixture.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace hamcam::test {

// Stands in for the home screen the harvest is pushed from: it builds nothing and settles in
// FLOW_GAME_START, so that the harvest's own behaviour is all there is to see.
class HomeStandInScene : public BaseScene {
public:
    static HomeStandInScene* create() { return engine::createAutoreleased<HomeStandInScene>(); }
    bool init() override {
        if (!BaseScene::init()) {
            return false;
        }
        addInitPrepareState(data::State::FLOW_GAME_CREATE_CLASS);
        addInitLoadState(data::State::FLOW_GAME_LOAD);
        addInitFinishState(data::State::FLOW_GAME_START);
        return true;
    }
    void createClasses() override {}
};

// A save after the first start (version 100, the given kinds' levels), sound on, a fixed seed,
// and the harvest pushed over the home stand-in as a camera tap pushes it. Drawn, so that any
// harvest test can look at its screen.
class HarvestTestFixture : public GameScreenFixture {
protected:
    // Frames a harvest may take from the push to its result; it needs about seven.
    static constexpr int kMaxLoadFrames = 60;

    HeadlessEngine::Options options() const override { return drawn(); }
    // The store holds only what a harvest reads, written below.
    bool startsFromLaunch() const override { return false; }

    void SetUp() override {
        GameScreenFixture::SetUp();
        store().setInt(data::CommonDataKey::DATAKEY_INT_VERSION, 100);
        store().setBool(data::CommonDataKey::DATAKEY_BOOL_SOUND, true);
        for (int kind = 0; kind < 5; ++kind) {
            setLevel(kind, 1);
        }
    }

    // Level of a kind in the accessor order, written straight to the store as an old or
    // damaged save could hold it (no clamping).
    static void setLevel(int kind, int level) {
        store().setInt(data::DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER + "_" + std::to_string(kind),
                       level);
    }

    // Starts the home stand-in and lets it settle.
    void startHome() {
        setState(data::State::FLOW_GAME_CREATE_CLASS);
        runScene(BaseScene::createScene(HomeStandInScene::create()));
        step();
    }

    // What a camera tap does before it pushes the harvest (camera kind order).
    void pushHarvest(int cameraKind) {
        store().setBool(data::DataKey::DATAKEY_BOOL_LIVECAMERA_POP, true);
        store().setInt(data::DataKey::DATAKEY_INT_LIVECAMERA_KIND, cameraKind);
        changer()->pushScene(SceneId::SCENE_HARVEST, 0, state());
    }

    // Steps until the result shows (or the frame budget runs out); the frames it took.
    int stepToResult() {
        int frames = 0;
        while (state() != State::FLOW_HARVEST_START && frames < kMaxLoadFrames) {
            step();
            ++frames;
        }
        return frames;
    }

    // The keeper of a kind (accessor order) in the harvest on top.
    static data::BaseHamsterDataKeeper* keeper(int kind) {
        return actor<data::BaseHamsterDataKeeper>(
            data::HamsterDataAccessor::getHamsterDataTag(kind));
    }

    static std::string foodKey(const std::string& saveKey, int changeKind) {
        return data::HamsterDataAccessor::changeHamsterDataKey(saveKey, changeKind);
    }
    static int foodCount(const std::string& saveKey) {
        return store().getInt(foodKey(saveKey, data::HamsterDataAccessor::CHANGE_KIND_COUNT));
    }
    static bool foodAppear(const std::string& saveKey) {
        return store().getBool(foodKey(saveKey, data::HamsterDataAccessor::CHANGE_KIND_APPEAR));
    }
    static bool foodNew(const std::string& saveKey) {
        return store().getBool(foodKey(saveKey, data::HamsterDataAccessor::CHANGE_KIND_NEW));
    }
    static int pendingPoints() {
        return store().getInt(data::DataKey::DATAKEY_INT_POINT_HAMSTER_ADD);
    }

    // Every food of the harvest on top with its stored count, by save key.
    static std::map<std::string, int> foodCounts() {
        std::map<std::string, int> counts;
        for (int kind = 0; kind < 5; ++kind) {
            data::BaseHamsterDataKeeper* foods = keeper(kind);
            for (int i = 0; foods != nullptr && i < foods->getDataCount(); ++i) {
                counts[foods->getData(i)->getSaveKey()] =
                    foodCount(foods->getData(i)->getSaveKey());
            }
        }
        return counts;
    }

    // The foods whose count differs between two snapshots.
    static std::vector<std::string> changedFoods(const std::map<std::string, int>& before,
                                                 const std::map<std::string, int>& after) {
        std::vector<std::string> changed;
        for (const auto& [key, count] : after) {
            auto old = before.find(key);
            if (count != (old != before.end() ? old->second : 0)) {
                changed.push_back(key);
            }
        }
        return changed;
    }

    // The food record of a save key in the harvest on top, or nullptr.
    static data::HamsterBridgeData* food(const std::string& saveKey) {
        data::BaseHamsterDataKeeper* foods =
            keeper(data::HamsterDataAccessor::changeSaveKeyToIndex(saveKey));
        for (int i = 0; foods != nullptr && i < foods->getDataCount(); ++i) {
            if (foods->getData(i)->getSaveKey() == saveKey) {
                return foods->getData(i);
            }
        }
        return nullptr;
    }
};

} // namespace hamcam::test
