/*
 * Drives a small subclass of the factory frame by frame in a running scene and counts the sprites
 * it hands over. A burst is three sprites, bursts are 0.2 seconds apart, and each sprite lives for
 * half a second. The game state is a shared singleton, so SetUp puts it into the enabled state
 * before each test.
 */
#include "base/BaseActionFactory.h"
#include "engine/ActionComposites.h"
#include "engine/ActionIntervals.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "lib/SingletonGameState.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

// The one state the factory is enabled for; the last test uses the next number as a state in which
// it must stay idle.
constexpr int kActive = 955;

// Each effect sprite waits half a second and ends.
class TestEffectFactory : public BaseActionFactory {
public:
    static TestEffectFactory* create() { return engine::createAutoreleased<TestEffectFactory>(); }
    void createAction(engine::Sprite* sprite, engine::FiniteTimeAction* callback) override {
        ++spawned;
        // The callback has to end the sequence, since the first test expects the sprites to be
        // gone once their action is over.
        sprite->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), callback));
    }
    int spawned = 0;
};

class BaseActionFactoryTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::setLogQuiet(true);
        lib::SingletonGameState::getInstance()->changeState(kActive);
        engine::Scene* scene = engine::Scene::create();
        factory = TestEffectFactory::create();
        factory->addEnableState(kActive);
        factory->setCreateImageName("effect_shine.png");
        factory->setOnceCreateNum(3);
        factory->setOnceSpaceTimer(0.2f);
        scene->addChild(factory);
        runScene(scene);
    }
    void TearDown() override {
        engine::setLogQuiet(false);
        HeadlessFixture::TearDown();
    }

    TestEffectFactory* factory = nullptr;
};

TEST_F(BaseActionFactoryTest, OneBurstComesAtOnceAndItsSpritesRemoveThemselves) {
    // Frames alone must not spawn anything before a start is requested.
    step(5);
    EXPECT_EQ(factory->spawned, 0);
    factory->startOnceAction();
    step();
    EXPECT_EQ(factory->spawned, 3);
    EXPECT_EQ(factory->getChildrenCount(), 3u);
    stepSeconds(1);
    EXPECT_EQ(factory->spawned, 3);
    EXPECT_EQ(factory->getChildrenCount(), 0u);
}

TEST_F(BaseActionFactoryTest, RepeatingBurstsKeepTheirIntervalUntilEnded) {
    factory->startAction();
    step(); // the first burst at the first chance
    EXPECT_EQ(factory->spawned, 3);
    stepSeconds(1);
    // One burst comes at the start and five more follow within the second, at 0.2 steps: six
    // bursts of three sprites, 18 in all.
    EXPECT_EQ(factory->spawned, 3 * 6);
    factory->endAction();
    stepSeconds(1);
    EXPECT_EQ(factory->spawned, 3 * 6);
}

TEST_F(BaseActionFactoryTest, NothingSpawnsWithoutAPictureOrOutsideItsStates) {
    factory->setCreateImageName("");
    factory->startAction();
    stepSeconds(1);
    EXPECT_EQ(factory->spawned, 0);
    EXPECT_FALSE(factory->isCreateAction(1));

    factory->setCreateImageName("effect_shine.png");
    lib::SingletonGameState::getInstance()->changeState(kActive + 1);
    stepSeconds(1);
    EXPECT_EQ(factory->spawned, 0);
    // The factory was started once and never ended, so returning to its state is enough to make it
    // spawn.
    lib::SingletonGameState::getInstance()->changeState(kActive);
    step();
    EXPECT_EQ(factory->spawned, 3);
}

} // namespace
