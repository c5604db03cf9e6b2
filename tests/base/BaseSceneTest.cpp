/*
 * Follows a scene layer from its prepare state through load to finish and checks what may hold it
 * back. run() sets the prepare state and starts the scene, and each step() then moves it one
 * frame. Loading waits for direct children of the layer that have the load attribute and have not
 * yet reported done. The last test needs no scene and checks the confirm flags by themselves.
 */
#include "base/TestActors.h"
#include "data/CommonTag.h"
#include "data/State.h"
#include "lib/BaseCheckCollision.h"
#include "lib/BaseCheckTouch.h"
#include "lib/GameTimer.h"
#include "support/GameScreenFixture.h"

using namespace hamcam::test;

namespace {

class BaseSceneTest : public GameScreenFixture {
protected:
    TestScene* run(TestScene* layer) {
        setState(kTestPrepare);
        director().runWithScene(BaseScene::createScene(layer));
        return layer;
    }
};

TEST_F(BaseSceneTest, WithoutLoadingActorsTheFinishStateComesInTheFrameItIsBuilt) {
    TestScene* layer = run(TestScene::create());
    EXPECT_TRUE(layer->isAllObjectDeleted());
    step();
    EXPECT_EQ(state(), kTestFinish);
    EXPECT_NE(dynamic_cast<lib::BaseCheckTouch*>(
                  layer->getChildByTag(data::CommonTag::COMMON_CLASS_CHECK_TOUCH)),
              nullptr);
    EXPECT_NE(dynamic_cast<lib::BaseCheckCollision*>(
                  layer->getChildByTag(data::CommonTag::COMMON_CLASS_CHECK_COLLISIION)),
              nullptr);
    EXPECT_NE(dynamic_cast<lib::GameTimer*>(
                  layer->getChildByTag(data::CommonTag::COMMON_CLASS_GAME_TIMER)),
              nullptr);
}

TEST_F(BaseSceneTest, ALoadingActorHoldsTheLoadStateUntilItReportsDone) {
    // Filled in when the scene runs the lambda, which captures it by reference, so it is read only
    // after the first step.
    CountingLoader* loader = nullptr;
    run(TestScene::create([&loader](TestScene* scene) {
        loader = CountingLoader::create(3, 4242);
        scene->addChild(loader, data::State::VIEW_MOST_BACK, 4242);
    }));
    engine::LogCapture log;
    step();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(log.contains("まだロードできない 4242"));
    // Starts at 1 for the step already taken, so three frames of work bring it to at least 4. The
    // bound of 10 ends the loop if the loader never reports.
    int frames = 1;
    while (!loader->isConfirmEnd(data::CommonConstData::CONFIRM_LOAD) && frames < 10) {
        EXPECT_EQ(state(), kTestLoad) << "frame " << frames;
        step();
        ++frames;
    }
    EXPECT_GE(frames, 4); // three frames of its own work
    // The loader may report after the scene has looked at it in that frame, so the finish state is
    // expected one step later.
    step();
    EXPECT_EQ(state(), kTestFinish);
}

TEST_F(BaseSceneTest, IgnoresFinishedLoadersSpritesAndActorsThatDoNotLoad) {
    run(TestScene::create(
        [](TestScene* scene) {
            scene->addChild(CountingLoader::create(0, 1));
            // Carries the flag but not the load attribute: not awaited.
            Actor* plain = Actor::create();
            plain->addConfirm(data::CommonConstData::CONFIRM_LOAD);
            scene->addChild(plain);
        },
        [](TestScene* scene) { scene->addChild(engine::Sprite::create()); }));
    step();
    EXPECT_EQ(state(), kTestFinish);
}

TEST_F(BaseSceneTest, LoadersBelowTheLayerAreNotAwaited) {
    run(TestScene::create([](TestScene* scene) {
        Actor* holder = Actor::create();
        // With 100 frames of work, this loader would keep the single step below from reaching
        // kTestFinish if it were awaited.
        holder->addChild(CountingLoader::create(100, 7));
        scene->addChild(holder);
    }));
    step();
    EXPECT_EQ(state(), kTestFinish);
}

TEST_F(BaseSceneTest, DoesNothingWhileAnotherScenesStateIsCurrent) {
    TestScene* layer = run(TestScene::create());
    setState(data::State::FLOW_GAME_CREATE_CLASS);
    step(3);
    // Reads as it does before a first frame: the scene has built nothing in these three steps.
    // Once the prepare state is back, one step is enough to finish.
    EXPECT_TRUE(layer->isAllObjectDeleted());
    EXPECT_EQ(state(), data::State::FLOW_GAME_CREATE_CLASS);
    setState(kTestPrepare);
    step();
    EXPECT_EQ(state(), kTestFinish);
}

TEST_F(BaseSceneTest, FinishStateIsSetOnlyOnce) {
    run(TestScene::create());
    step();
    ASSERT_EQ(state(), kTestFinish);
    // Back in the load state with no loader pending, a scene that repeated its check would set the
    // finish state again.
    setState(kTestLoad);
    step(2);
    EXPECT_EQ(state(), kTestLoad);
}

TEST(ConfirmFunctionTest, AbsentKeysReadFalseAndOnlyTheFlagReaderAddsThem) {
    ConfirmFunction flags;
    // The order matters: isAddConfirm only looks, so asking twice gives false twice, while
    // isConfirmEnd also answers false but leaves the key behind for the last check.
    EXPECT_FALSE(flags.isAddConfirm("A"));
    EXPECT_FALSE(flags.isAddConfirm("A"));
    EXPECT_FALSE(flags.isConfirmEnd("A"));
    EXPECT_TRUE(flags.isAddConfirm("A"));

    // Finishing comes before adding here: addConfirm must not set a key that is already finished
    // back to false.
    flags.finishConfirm("B");
    flags.addConfirm("B");
    EXPECT_TRUE(flags.isConfirmEnd("B"));
    flags.resetAllConfirm();
    EXPECT_FALSE(flags.isConfirmEnd("B"));
    flags.resetConfirm("C");
    EXPECT_TRUE(flags.isAddConfirm("C"));
    EXPECT_FALSE(flags.isConfirmEnd("C"));
}

} // namespace
