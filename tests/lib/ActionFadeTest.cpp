/*
 * Plays blink actions on a sprite in a running scene and samples its opacity at chosen moments,
 * since the action only advances as the scene is stepped. Durations are also checked directly,
 * without playing.
 */
#include "lib/ActionFade.h"
#include "engine/Action.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

class ActionFadeTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::Scene* scene = engine::Scene::create();
        sprite = engine::Sprite::create();
        scene->addChild(sprite);
        runScene(scene);
    }

    engine::Sprite* sprite = nullptr;
};

TEST_F(ActionFadeTest, BlinksTheGivenTimesAfterItsDelay) {
    // 1 s delay, then two rounds of 0.5 s in, 0.5 s hold, 0.5 s out, 0.5 s hold.
    auto* blink = lib::ActionFade::createBlinkAction(1, 0.5f, 2, 1);
    // The first argument covers fade in and out together, so a round lasts 1 + 2 x 0.5 = 2 s, and
    // 1 + 2 x 2 = 5.
    EXPECT_FLOAT_EQ(blink->getDuration(), 5);
    sprite->runAction(blink);
    stepSeconds(0.9);
    EXPECT_EQ(sprite->getOpacity(), 255); // untouched during the delay
    stepSeconds(0.6);
    EXPECT_EQ(sprite->getOpacity(), 255); // faded in, holding
    stepSeconds(1.0);
    EXPECT_EQ(sprite->getOpacity(), 0); // faded out, holding
    stepSeconds(2.6);
    EXPECT_EQ(sprite->getOpacity(), 0);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(ActionFadeTest, OutFirstStartsByFadingOut) {
    // Without holds, the sprite is half faded at 0.25 s, coming back at 0.55 s and finished at
    // 1.05 s.
    sprite->runAction(lib::ActionFade::createBlinkAction(1, 0, 1, 0, true));
    stepSeconds(0.25);
    EXPECT_LT(sprite->getOpacity(), 200);
    stepSeconds(0.3);
    EXPECT_GT(sprite->getOpacity(), 0);
    stepSeconds(0.5);
    EXPECT_EQ(sprite->getOpacity(), 255);
}

TEST_F(ActionFadeTest, ZeroTimesIsOnlyTheDelay) {
    EXPECT_FLOAT_EQ(lib::ActionFade::createBlinkAction(1, 1, 0, 2)->getDuration(), 2);
    // Three rounds of 0.4 + 2 x 0.1 = 0.6 s, with no delay by default.
    EXPECT_FLOAT_EQ(lib::ActionFade::createBlinkAction(0.4f, 0.1f, 3)->getDuration(), 1.8f);
}

} // namespace
