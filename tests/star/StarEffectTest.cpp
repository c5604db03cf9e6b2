/*
 * Checks the moving parts of the star screen: the two banners, the back lights, the swing of a
 * touched star and the sparks. Each test stores its starting values with growing(), enters the
 * screen, and then steps frames or seconds to look at a chosen moment. The banners also hold the
 * screen in a state of their own, so their length is measured by when the start state returns.
 */
#include "StarScreenFixture.h"

#include "base/BaseEyecatch.h"
#include "engine/Sprite.h"
#include "star/StarAbsorbEffectFactory.h"
#include "star/StarBackEffectLight.h"
#include "star/StarCameraPlaceLabel.h"
#include "star/StarContent.h"
#include "star/StarLevelEyecatch.h"
#include "star/StarLevelUpLevelLabel.h"

namespace hamcam::test {
namespace {

class StarEffectTest : public StarScreenFixture {};

TEST_F(StarEffectTest, ALeftOverCameraBannerPlaysOnceAndClearsItsRequest) {
    growing(4, 3, 30, 100);
    // The request is stored before entering, as if the screen had been left before the banner
    // could play.
    store().setBool(DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN, true);
    enterStar();
    ASSERT_TRUE(stepUntilState(State::FLOW_STAR_CAMERA, 5));
    auto* banner = actor<BaseEyecatch>(StarTag::STAR_CLASS_EYECATCH_CAMERA);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->getContentImage(), nullptr);
    EXPECT_TRUE(banner->getContentImage()->isVisible());
    auto* place = childByTag<star::StarCameraPlaceLabel>(banner->getContentImage(),
                                                         StarTag::STAR_CLASS_EYECATCH_LABEL_PLACE);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->getNumData(), 0);
    // Fade in 0.3 s, hold 1 s, fade out 0.3 s.
    ASSERT_TRUE(stepUntilState(State::FLOW_STAR_START, 110));
    EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN));
    EXPECT_FALSE(banner->getContentImage()->isVisible());
    // Longer than the fade-in, so a banner started a second time would be seen in the state.
    step(60);
    EXPECT_EQ(state(), State::FLOW_STAR_START);
}

TEST_F(StarEffectTest, TheLevelBannerShowsTheNewLevel) {
    growing(4, 3, 30, 1000); // 0 open: level 3 ends at 30, so 18 more
    enterStar();
    step(2);
    press(kLevelUpButton);
    ASSERT_TRUE(stepUntilState(State::FLOW_STAR_LEVELUP, 40));
    // Lifted as soon as the level is reached, so holding on does not pour points into the next
    // one.
    release(kLevelUpButton);
    auto* banner = actor<star::StarLevelEyecatch>(StarTag::STAR_CLASS_EYECATCH_LEVEL);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->getLevelLabel(), nullptr);
    EXPECT_EQ(banner->getLevelLabel()->getNumData(), 4);
    // Brackets the banner's length: still up after 2 s, gone within 12 more frames.
    stepSeconds(2.0);
    EXPECT_EQ(state(), State::FLOW_STAR_LEVELUP);
    ASSERT_TRUE(stepUntilState(State::FLOW_STAR_START, 12));
    EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_EYECATCH_STAR_LEVELUP));
}

TEST_F(StarEffectTest, TheBackLightsBlinkInTurn) {
    growing(4, 1, 0, 0);
    enterStar();
    auto* lights = actor<star::StarBackEffectLight>(StarTag::STAR_CLASS_EFFECT_BACK_LIGHT);
    ASSERT_NE(lights, nullptr);
    ASSERT_NE(lights->getLeftLight(), nullptr);
    ASSERT_NE(lights->getRightLight(), nullptr);
    // Half-way through the first round: the left has faded in, the right out.
    stepSeconds(2.5);
    // Opacity runs from 0 to 255. Both limits lie 55 from an end, so the check does not depend on
    // the exact frame of the fade.
    EXPECT_GT(lights->getLeftLight()->getOpacity(), 200);
    EXPECT_LT(lights->getRightLight()->getOpacity(), 55);
    stepSeconds(2.8);
    EXPECT_LT(lights->getLeftLight()->getOpacity(), 55);
    EXPECT_GT(lights->getRightLight()->getOpacity(), 200);
}

TEST_F(StarEffectTest, TouchingTheStarSwingsItOnceAtATime) {
    growing(4, 5, 70, 0);
    enterStar();
    step();
    auto* starContent = actor<star::StarContent>(StarTag::STAR_CLASS_CONTENT);
    ASSERT_NE(starContent, nullptr);
    engine::Sprite* sprite = starContent->getStarSprite();
    ASSERT_NE(sprite, nullptr);
    // A copy of the position, not a reference, so it still holds the resting place while the
    // sprite moves.
    const engine::Vec2 rest = sprite->getPosition();
    tap(engine::Vec2(320.0f, 480.0f));
    EXPECT_TRUE(starContent->isSwing());
    // Size 0.5 swings by 5 points: up in the first 0.1 s.
    step(6);
    EXPECT_NEAR(sprite->getPosition().y, rest.y + 5.0f, 0.01f);
    // A second touch during the swing does not start another.
    tap(engine::Vec2(320.0f, 480.0f));
    stepSeconds(0.8);
    EXPECT_FALSE(starContent->isSwing());
    // Back at the height noted before the first touch, so swinging does not make the star drift.
    EXPECT_NEAR(sprite->getPosition().y, rest.y, 0.01f);
    // Outside the star nothing happens.
    tap(engine::Vec2(320.0f, 700.0f));
    // This touch is 220 points above the one that started the swing.
    EXPECT_FALSE(starContent->isSwing());
}

TEST_F(StarEffectTest, SparksRunOnlyWhilePointsArePoured) {
    // The 1000 points keep the pouring supplied while the button is held.
    growing(4, 1, 0, 1000);
    openStars(2);
    enterStar();
    step(2);
    auto* sparks = actor<star::StarAbsorbEffectFactory>(StarTag::STAR_CLASS_EFFECT_ABSORB_FACTORY);
    ASSERT_NE(sparks, nullptr);
    EXPECT_FALSE(sparks->isRunning());
    press(kLevelUpButton);
    step(15);
    EXPECT_TRUE(sparks->isRunning());
    EXPECT_GE(sparks->getChildrenCount(), 5u);
    release(kLevelUpButton);
    step();
    // Running means that new sparks are being made. It stops within a frame of the release, while
    // those already flying may finish; a second later none is left among the children.
    EXPECT_FALSE(sparks->isRunning());
    stepSeconds(1.0);
    EXPECT_EQ(sparks->getChildrenCount(), 0u);
}

} // namespace
} // namespace hamcam::test
