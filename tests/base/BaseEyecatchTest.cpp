/*
 * Drives an eyecatch through its request cycle: a boolean in the settings store asks for it, and
 * the global game state decides whether it may start. SetUp registers one phase as a triple of
 * prepare, play and end state, adds the banner and steps one frame. The tests then write the
 * request, step, and read back the state, the flag and the banner.
 */
#include "base/BaseEyecatch.h"
#include "data/DataKey.h"
#include "data/State.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "lib/SingletonGameState.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using data::State;

class TestEyecatch : public BaseEyecatch {
public:
    static TestEyecatch* create() { return engine::createAutoreleased<TestEyecatch>(); }
    // Counts the call and then passes it to the base, so the normal ending still takes place and a
    // test can tell one end from several.
    void endEyecatchAction() override {
        ++ends;
        BaseEyecatch::endEyecatchAction();
    }
    int ends = 0;
};

class BaseEyecatchTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::setLogQuiet(true);
        // Already the phase's prepare state, so a request written by a test is taken up in its
        // next step with no further change of state.
        setState(State::FLOW_STAR_START);
        engine::Scene* scene = engine::Scene::create();
        eyecatch = TestEyecatch::create();
        eyecatch->setEyecatchKey(key);
        eyecatch->addEyecatchState(State::FLOW_STAR_START, State::FLOW_STAR_CAMERA,
                                   State::FLOW_STAR_START);
        eyecatch->createContentImage("eyecatch_camera.png");
        scene->addChild(eyecatch);
        runScene(scene);
        step();
    }
    void TearDown() override {
        engine::setLogQuiet(false);
        HeadlessFixture::TearDown();
    }

    static void setState(int state) { lib::SingletonGameState::getInstance()->changeState(state); }
    static int state() { return lib::SingletonGameState::getInstance()->state(); }
    bool requested() const { return engine::SettingsStore::instance().getBool(key); }
    void request() const { engine::SettingsStore::instance().setBool(key, true); }
    bool bannerShown() const { return eyecatch->getContentImage()->isVisible(); }

    const std::string key = data::DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN;
    TestEyecatch* eyecatch = nullptr;
};

TEST_F(BaseEyecatchTest, ARequestPlaysOnceAndHandsTheStateBackAfterItsBanner) {
    EXPECT_FALSE(bannerShown());
    request();
    step();
    EXPECT_EQ(state(), State::FLOW_STAR_CAMERA);
    EXPECT_TRUE(bannerShown());
    EXPECT_TRUE(eyecatch->isConfirmEnd(BaseEyecatch::CONFIRM_ONCE_EYECATCH));

    // After the starting frame the banner is still playing at 1.5 seconds and over at 1.6. The
    // request stays true during the play and is false once the state has been handed back.
    stepSeconds(1.5);
    EXPECT_EQ(state(), State::FLOW_STAR_CAMERA);
    EXPECT_TRUE(requested());
    stepSeconds(0.1);
    EXPECT_EQ(state(), State::FLOW_STAR_START);
    EXPECT_FALSE(requested());
    EXPECT_FALSE(bannerShown());
    EXPECT_FALSE(eyecatch->isConfirmEnd(BaseEyecatch::CONFIRM_ONCE_EYECATCH));

    // The state is the prepare state again, so a flag left standing would start a second play
    // within these five seconds and raise `ends`.
    stepSeconds(5);
    EXPECT_EQ(eyecatch->ends, 1);
    EXPECT_EQ(state(), State::FLOW_STAR_START);

    // Ready for the next request.
    request();
    step();
    EXPECT_EQ(state(), State::FLOW_STAR_CAMERA);
}

TEST_F(BaseEyecatchTest, ARequestWrittenInAnotherPhaseWaitsForThePrepareState) {
    setState(State::FLOW_STAR_LEVELUP);
    request();
    // Three seconds is longer than a whole play, so the request is truly waiting here and not just
    // slow to finish.
    stepSeconds(3);
    EXPECT_EQ(state(), State::FLOW_STAR_LEVELUP);
    EXPECT_FALSE(bannerShown());
    EXPECT_TRUE(requested());
    setState(State::FLOW_STAR_START);
    step();
    EXPECT_EQ(state(), State::FLOW_STAR_CAMERA);
    stepSeconds(1.7);
    EXPECT_EQ(state(), State::FLOW_STAR_START);
    EXPECT_EQ(eyecatch->ends, 1);
}

TEST_F(BaseEyecatchTest, EachPhaseUsesItsOwnPlayAndEndStates) {
    engine::LogCapture log;
    // START already has a triple. The repeated one is logged and takes no index: the SELECT phase
    // added next is phase 1, not 2.
    eyecatch->addEyecatchState(State::FLOW_STAR_START, State::FLOW_STAR_MAIL,
                               State::FLOW_STAR_MAIL);
    EXPECT_TRUE(log.contains("準備状態がかぶっています。"));
    eyecatch->addEyecatchState(State::FLOW_STAR_SELECT, State::FLOW_STAR_LEVELUP,
                               State::FLOW_STAR_CHANGEBOX);
    setState(State::FLOW_STAR_SELECT);
    request();
    step();
    EXPECT_EQ(state(), State::FLOW_STAR_LEVELUP);
    EXPECT_EQ(eyecatch->getCurrentPhase(), 1);
    stepSeconds(1.7);
    EXPECT_EQ(state(), State::FLOW_STAR_CHANGEBOX);
}

TEST_F(BaseEyecatchTest, WithoutABannerNothingPlays) {
    TestEyecatch* bare = TestEyecatch::create();
    bare->setEyecatchKey(key);
    bare->addEyecatchState(State::FLOW_STAR_START, State::FLOW_STAR_MAIL, State::FLOW_STAR_START);
    eyecatch->getParent()->addChild(bare);
    // Has to come after addChild, which reaches the scene through this node's parent. Left in
    // place, this eyecatch would answer the same key and change the state itself.
    eyecatch->removeFromParent();
    EXPECT_FALSE(bare->isInit());
    request();
    step(3);
    EXPECT_EQ(state(), State::FLOW_STAR_START);
    EXPECT_TRUE(requested());
}

} // namespace
