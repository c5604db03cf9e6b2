/*
 * Registers named animations built from cached sprite frames and checks what can be fetched,
 * played or removed under those names afterwards. SetUp fills the frame cache that
 * registerAnimation draws on; getAnimation then returns the stored animation for a name, and
 * getAnimate an action that a sprite can run. Because a name already taken keeps its first
 * animation, the tests register under names of their own.
 */
#include "lib/tool/SpriteAnimationCreator.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using lib::tool::SpriteAnimationCreator;

class SpriteAnimationCreatorTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // These tests provoke log lines on purpose. LogCapture still sees them while the log is
        // quiet, and TearDown has to turn the log back on for later tests.
        engine::setLogQuiet(true);
        // A 64 x 64 sheet with two frames inside it and one reaching past its right edge.
        sheet = engine::RenderTexture::create(64, 64);
        auto& frames = engine::SpriteFrameCache::instance();
        frames.addSpriteFrame(engine::SpriteFrame::create(sheet->getTexture(), {0, 0, 32, 32}),
                              "hamster_1.png");
        frames.addSpriteFrame(engine::SpriteFrame::create(sheet->getTexture(), {32, 0, 32, 32}),
                              "hamster_2.png");
        // Spans x 48 to 80 on a sheet 64 wide, so it is found by name but cannot be used.
        frames.addSpriteFrame(engine::SpriteFrame::create(sheet->getTexture(), {48, 0, 32, 32}),
                              "hamster_bad.png");
    }
    void TearDown() override {
        sheet.reset();
        engine::setLogQuiet(false);
        HeadlessFixture::TearDown();
    }

    engine::RefPtr<engine::RenderTexture> sheet;
};

TEST_F(SpriteAnimationCreatorTest, BuildsFromSheetFramesAndLeavesOutBrokenOnes) {
    engine::LogCapture log;
    ASSERT_TRUE(SpriteAnimationCreator::registerAnimation(
        {"hamster_1.png", "hamster_missing.png", "hamster_2.png", "hamster_bad.png"}, "walk", 2,
        true));
    EXPECT_TRUE(log.contains("hamster_missing.png"));
    EXPECT_TRUE(log.contains("hamster_bad.png"));
    engine::Animation* walk = SpriteAnimationCreator::getAnimation("walk");
    ASSERT_NE(walk, nullptr);
    // Four names went in; the missing frame and the one past the edge dropped out, and
    // registration still succeeds because usable frames are left.
    EXPECT_EQ(walk->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(walk->getDelayPerUnit(), 0.5f);
    EXPECT_FALSE(walk->getRestoreOriginalFrame());

    // A second registration under the name keeps the first.
    EXPECT_TRUE(SpriteAnimationCreator::registerAnimation({"hamster_2.png"}, "walk", 9, true));
    // The same pointer shows that the new frame list and the 9 were ignored, although the call
    // returned true.
    EXPECT_EQ(SpriteAnimationCreator::getAnimation("walk"), walk);

    SpriteAnimationCreator::setLoop("walk", 3);
    EXPECT_EQ(walk->getLoops(), 3u);
    SpriteAnimationCreator::setLoop("walk", -1);
    // A negative count becomes one play; it neither keeps the 3 set before nor wraps to a huge
    // unsigned number.
    EXPECT_EQ(walk->getLoops(), 1u);
}

TEST_F(SpriteAnimationCreatorTest, AnAnimatePlaysTheFramesAndEndsOnTheLast) {
    SpriteAnimationCreator::registerAnimation({"hamster_1.png", "hamster_2.png"}, "eat", 1, true);
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* hamster = engine::Sprite::create();
    scene->addChild(hamster);
    runScene(scene);
    engine::Animate* animate = SpriteAnimationCreator::getAnimate("eat");
    ASSERT_NE(animate, nullptr);
    hamster->runAction(animate);
    stepSeconds(1.2);
    // This is the rectangle of hamster_2.png, so the sprite does not fall back to an earlier
    // picture.
    EXPECT_EQ(hamster->getTextureRect(), engine::Rect(32, 0, 32, 32));
}

TEST_F(SpriteAnimationCreatorTest, NothingUsableMeansNothingCached) {
    engine::LogCapture log;
    EXPECT_FALSE(SpriteAnimationCreator::registerAnimation({"no_such_1.png", "no_such_2.png"},
                                                           "ghost", 1, false));
    EXPECT_FALSE(SpriteAnimationCreator::registerAnimation({}, "empty", 1, true));
    EXPECT_FALSE(SpriteAnimationCreator::isRegisterAnimation("ghost"));
    // An unregistered name gives null, which a caller must check for before running the action.
    EXPECT_EQ(SpriteAnimationCreator::getAnimate("ghost"), nullptr);
    EXPECT_TRUE(log.contains("アニメが作れない ghost"));

    SpriteAnimationCreator::registerAnimation({"hamster_1.png"}, "once", 1, true);
    EXPECT_TRUE(SpriteAnimationCreator::isRegisterAnimation("once"));
    SpriteAnimationCreator::removeAnimation("once");
    EXPECT_FALSE(SpriteAnimationCreator::isRegisterAnimation("once"));
}

} // namespace
