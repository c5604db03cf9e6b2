/*
 * Runs absorb, bomb and rain actions on a sprite in a live scene and checks where it ends up, with
 * opacity and half-way progress where they matter. The fixture makes a fresh sprite at the origin
 * for each test. runAction only starts a movement; the step calls then advance the engine's time,
 * so an expectation holds only after enough steps.
 */
#include "engine/Action.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "lib/tool/ActionAbsorb.h"
#include "lib/tool/ActionBomb.h"
#include "lib/tool/ActionFall.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

class ActionBuildersTest : public hamcam::test::HeadlessFixture {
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

TEST_F(ActionBuildersTest, AbsorbShowsTheSpriteThenShrinksItIntoTheTarget) {
    sprite->setOpacity(0);
    sprite->runAction(lib::tool::ActionAbsorb::createAction(1, {100, 50}));
    step();
    EXPECT_GT(sprite->getOpacity(), 240);
    stepSeconds(0.5);
    // Easing out: more than half the way after half the time.
    EXPECT_GT(sprite->getPositionX(), 50);
    stepSeconds(0.6);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 100);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 50);
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.1f);
    EXPECT_EQ(sprite->getOpacity(), 0);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(ActionBuildersTest, BombFliesARandomDistanceInARandomDirection) {
    srand48(7);
    // lrand48 gives 0 to 2^31 - 1, so the quotient lies in [0, 1) and the distance in [20, 80).
    // The distance is drawn before the angle, an order the builder has to share for the results to
    // match.
    double distance = 20 + lrand48() / 2147483648.0 * (80 - 20);
    double angle = (30 + lrand48() / 2147483648.0 * (60 - 30)) * std::numbers::pi / 180;
    // Rewinds the generator so that the builder draws the same two numbers.
    srand48(7);
    sprite->runAction(lib::tool::ActionBomb::createAction(0.5f, 80, 20, 30, 60));
    stepSeconds(0.65);
    EXPECT_NEAR(sprite->getPositionX(), std::cos(angle) * distance, 1e-3);
    EXPECT_NEAR(sprite->getPositionY(), std::sin(angle) * distance, 1e-3);
    EXPECT_EQ(sprite->getOpacity(), 0);
}

TEST_F(ActionBuildersTest, BombWithoutAnglesGoesAnyWayWithinItsDistances) {
    for (int i = 0; i < 20; ++i) {
        // Back to the origin, because length() below measures the reach from there.
        sprite->setPosition(0, 0);
        sprite->runAction(lib::tool::ActionBomb::createAction(0.1f, 50, 40));
        stepSeconds(0.2);
        float reach = sprite->getPosition().length();
        EXPECT_GE(reach, 40 - 1e-3);
        EXPECT_LE(reach, 50 + 1e-3);
    }
}

TEST_F(ActionBuildersTest, RainSpeedsUpTowardsItsTarget) {
    sprite->setPosition(0, 300);
    sprite->runAction(lib::tool::ActionFall::createRainAction({0, 0}, 1));
    stepSeconds(0.5);
    // Easing in: less than half the way after half the time.
    EXPECT_GT(sprite->getPositionY(), 150);
    stepSeconds(0.6);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 0);
}

} // namespace
