/*
 * Holds the level-up button and follows the points from the balance into the level bar. Pouring
 * moves points on the screen frame by frame, while the store is brought up to date at certain
 * moments: when the finger lets go, when the points run out and when a level is reached. The tests
 * therefore compare three places: the labels and bar, the button's pending experience, and the
 * stored values. Stored experience is a running total over the levels, whereas the bar starts from
 * 0 at each one.
 */
#include "grow/GrowTestFixture.h"

#include "grow/GrowEyecatchLevelLabel.h"
#include "grow/GrowLevelupEyecatch.h"

#include <algorithm>
#include <string>
#include <vector>

namespace hamcam::test {
namespace {

class GrowPouringTest : public GrowTestFixture {
protected:
    // Counts the sound lines in the whole log so far, so callers compare two readings instead of
    // expecting a fixed number.
    int chargeSounds() const {
        return static_cast<int>(
            std::count_if(log().lines().begin(), log().lines().end(), [](const std::string& line) {
                return line.find("sound_charge") != std::string::npos;
            }));
    }
};

TEST_F(GrowPouringTest, WithNoPointsTheButtonIsDisabledAndHoldingItPoursNothing) {
    enterGrow({.kind = 0, .balance = 0});
    EXPECT_TRUE(button()->isDisableButton());
    press(kLevelUp);
    stepSeconds(1);
    release(kLevelUp);
    step();
    EXPECT_EQ(fill(), 0);
    EXPECT_EQ(storedExp(0), 0);
    EXPECT_EQ(storedBalance(), 0);
}

TEST_F(GrowPouringTest, TheLastTwoPointsPourInOneFrameAndThenTheButtonIsDisabled) {
    // Two points are fewer than the 3 a frame that this kind pours at level 1, so a single frame
    // takes them both.
    enterGrow({.kind = 0, .balance = 2});
    EXPECT_FALSE(button()->isDisableButton());
    press(kLevelUp);
    step();
    EXPECT_EQ(button()->getPendingExp(), 2);
    EXPECT_EQ(point()->getBalance(), 0);
    step();
    EXPECT_TRUE(button()->isDisableButton());
    // With nothing left to pour, what was poured is stored even before the finger lets go.
    EXPECT_EQ(storedExp(0), 2);
    EXPECT_EQ(storedBalance(), 0);
    release(kLevelUp);
    step();
    EXPECT_EQ(fill(), 2);
}

TEST_F(GrowPouringTest, AGoldenHamsterAtLevelOnePoursThreeAFrameAndTopsUpToExactlyOneLevel) {
    enterGrow({.kind = 0, .balance = 10000});
    press(kLevelUp);
    int frames = 0;
    int levelUps = 0;
    // The stored level changes at the level-up, which ends the loop; the cap of 200 frames stops
    // it if pouring stalls.
    while (storedLevel(0) == 1 && frames < 200) {
        const float before = fill();
        step();
        ++frames;
        if (storedLevel(0) == 1) {
            // A frame adds 3 or whatever is missing to 355: at 354 it adds min(3, 1) = 1. These
            // are small whole numbers, which a float holds exactly, so they can be compared for
            // equality.
            ASSERT_EQ(fill() - before, std::min(3.0f, 355 - before)) << "frame " << frames;
        } else {
            ++levelUps;
        }
    }
    // 118 frames of 3 and one of 1.
    EXPECT_EQ(frames, 119);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(storedLevel(0), 2);
    // A total of 355 shows as 0 out of 2938, so level 3 starts at 355 + 2938 = 3293.
    EXPECT_EQ(bar()->getMaxTime(), 2938);
    EXPECT_EQ(fill(), 0);
    EXPECT_EQ(remain()->getNumData(), 2938);
    // The level, its experience and the balance are stored together at the level-up.
    EXPECT_EQ(storedExp(0), 355);
    EXPECT_EQ(storedBalance(), 10000 - 355);
    // The banner then pauses pouring for its 2.1 s.
    ASSERT_TRUE(stepUntilState(State::FLOW_GROW_LEVELUP, 3));
    auto* banner = actor<grow::GrowLevelupEyecatch>(Tag::GROW_CLASS_EYECATCH_LEVELUP);
    ASSERT_NE(banner, nullptr);
    auto* number = childByTag<grow::GrowEyecatchLevelLabel>(banner->getContentImage(),
                                                            Tag::GROW_CLASS_EYECATCH_LABEL_LEVEL);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getNumData(), 2);
    int bannerFrames = 0;
    while (state() == State::FLOW_GROW_LEVELUP && bannerFrames < 300) {
        ASSERT_EQ(fill(), 0) << "banner frame " << bannerFrames;
        step();
        ++bannerFrames;
    }
    // 2.1 s at 60 frames a second is 126.
    EXPECT_NEAR(bannerFrames, 126, 2);
    EXPECT_EQ(storedLevel(0), 2);
    // A finger that stayed perfectly still pours again.
    stepSeconds(0.5);
    EXPECT_GT(fill(), 0);
    release(kLevelUp);
    step();
    EXPECT_EQ(storedExp(0), 355 + static_cast<int>(fill()));
    // Points are moved, not made: balance and experience still add up to the 10000 at the start.
    EXPECT_EQ(storedBalance() + storedExp(0), 10000);
}

TEST_F(GrowPouringTest, PouringSoundsEveryHalfSecondAndDrawsSparklesUntilTheFingerLetsGo) {
    enterGrow({.kind = 4, .balance = 100000, .openKinds = 5});
    auto* sparkles = actor<engine::Node>(Tag::GROW_CLASS_EFFECT_ABSORB_FACTORY);
    ASSERT_NE(sparkles, nullptr);
    EXPECT_EQ(sparkles->getChildrenCount(), 0u);
    press(kLevelUp);
    std::vector<int> soundFrames;
    for (int frame = 0; frame < 100; ++frame) {
        const int before = chargeSounds();
        step();
        if (chargeSounds() > before) {
            soundFrames.push_back(frame);
        }
    }
    // Black level 1 needs 822: 8 a frame, no level-up within 100 frames.
    ASSERT_EQ(storedLevel(4), 1);
    // With a first sound by frame 30 and another every 30 frames, frames 30, 60 and 90 give at
    // least three.
    ASSERT_GE(soundFrames.size(), 3u);
    // The timer runs from the screen's start, so the first sound comes within half a second.
    EXPECT_LE(soundFrames.front(), 30);
    for (std::size_t i = 1; i < soundFrames.size(); ++i) {
        EXPECT_NEAR(soundFrames[i] - soundFrames[i - 1], 30, 1);
    }
    EXPECT_GE(sparkles->getChildrenCount(), 5u);
    release(kLevelUp);
    stepSeconds(0.6);
    EXPECT_EQ(sparkles->getChildrenCount(), 0u);
    const int sounds = chargeSounds();
    // Long enough for two more sounds if the timer still played them.
    stepSeconds(1);
    EXPECT_EQ(chargeSounds(), sounds);
}

TEST_F(GrowPouringTest, LettingGoStoresThePourAndTheBarShowsTheSameProgressOnReturn) {
    enterGrow({.kind = 2, .balance = 500, .openKinds = 5});
    press(kLevelUp);
    step(40);
    release(kLevelUp);
    step();
    const float poured = fill();
    // Roboro level 1 needs 611: 6 a frame.
    EXPECT_EQ(poured, 240);
    EXPECT_EQ(storedExp(2), 240);
    EXPECT_EQ(storedBalance(), 260);
    const int remaining = remain()->getNumData();
    EXPECT_EQ(remaining, 611 - 240);

    // enterGrow writes all its values to the store, defaults included, so the stored results are
    // passed back in. They are read before the call starts writing.
    enterGrow({.kind = 2, .balance = storedBalance(), .exp = storedExp(2), .openKinds = 5});
    EXPECT_EQ(fill(), poured);
    EXPECT_EQ(bar()->getMaxTime(), 611);
    EXPECT_EQ(remain()->getNumData(), remaining);
    EXPECT_EQ(point()->getBalance(), 260);
}

TEST_F(GrowPouringTest, AtTheTopLevelTheBarIsFullTheButtonDisabledAndTheShineTurns) {
    enterGrow({.kind = 1, .balance = 5000, .level = 10, .exp = 248654});
    EXPECT_TRUE(button()->isDisableButton());
    EXPECT_EQ(bar()->getPercent(), 100);
    EXPECT_EQ(remain()->getNumData(), 0);
    EXPECT_EQ(levelLabel()->getNumData(), 10);
    EXPECT_TRUE(shine()->isShown());
    const float angle = shine()->getContentImage()->getRotation();
    press(kLevelUp);
    stepSeconds(1);
    release(kLevelUp);
    step();
    EXPECT_GT(shine()->getContentImage()->getRotation(), angle + 60);
    EXPECT_EQ(storedBalance(), 5000);
    EXPECT_EQ(storedExp(1), 248654);
}

TEST_F(GrowPouringTest, ReachingTheTopLevelWhileHoldingStopsPouringAtOnce) {
    // Two points short of level 10.
    enterGrow({.kind = 0, .balance = 5000, .level = 9, .exp = 248652});
    EXPECT_FALSE(shine()->isShown());
    press(kLevelUp);
    ASSERT_TRUE(stepUntil([] { return storedLevel(0) == 10; }, 10));
    // Outlasts the 2.1 s banner by nearly 2 s with the finger still down, time in which an enabled
    // button would go on pouring.
    stepSeconds(4);
    EXPECT_EQ(state(), State::FLOW_GROW_START);
    EXPECT_TRUE(button()->isDisableButton());
    EXPECT_EQ(storedExp(0), 248654);
    EXPECT_EQ(storedBalance(), 5000 - 2);
    EXPECT_EQ(bar()->getPercent(), 100);
    EXPECT_EQ(remain()->getNumData(), 0);
    EXPECT_TRUE(shine()->isShown());
    release(kLevelUp);
}

TEST_F(GrowPouringTest, AFingerThatMovesDuringTheBannerHasLetGo) {
    // 15 points short of 355, which is five frames of 3, so the banner comes quickly and the level
    // costs exactly 15.
    enterGrow({.kind = 0, .balance = 10000, .exp = 340});
    press(kLevelUp);
    ASSERT_TRUE(stepUntilState(State::FLOW_GROW_LEVELUP, 20));
    step();
    // The finger shifts a little, still on the button.
    move(engine::Vec2(kLevelUp.x + 4, kLevelUp.y + 3));
    EXPECT_FALSE(button()->isPressed());
    ASSERT_TRUE(stepUntilState(State::FLOW_GROW_START, 200));
    // The finger is still on the glass here, but its press ended with the move.
    stepSeconds(1);
    EXPECT_EQ(fill(), 0);
    EXPECT_EQ(storedExp(0), 355);
    EXPECT_EQ(storedBalance(), 10000 - 15);
    // A new touch pours again.
    release(engine::Vec2(kLevelUp.x + 4, kLevelUp.y + 3));
    press(kLevelUp);
    step(10);
    EXPECT_GT(fill(), 0);
    release(kLevelUp);
}

TEST_F(GrowPouringTest, AClosedKindShowsItsSilhouetteAndTakesNoPoints) {
    // Kinds count from 0, so three open kinds are 0 to 2 and kind 3 is the first closed one.
    enterGrow({.kind = 3, .balance = 5000, .openKinds = 3});
    EXPECT_FALSE(hamster()->isTouchable());
    ASSERT_NE(hamster()->getHamsterImage(), nullptr);
    EXPECT_EQ(hamster()->getHamsterImage()->getTexture()->getName(), "chara_canbel_none.png");
    EXPECT_TRUE(button()->isDisableButton());
    EXPECT_TRUE(actor<BaseButton>(Tag::GROW_CLASS_BUTTON_ALBUM)->isDisableButton());
    press(kLevelUp);
    stepSeconds(0.5);
    release(kLevelUp);
    tap(kHamster);
    step();
    EXPECT_FALSE(hamster()->isBusy());
    // A tap bonus reaches the store half a second after it is paid, so the balance is read after a
    // longer wait than that.
    stepSeconds(1);
    EXPECT_EQ(storedBalance(), 5000);
    EXPECT_EQ(storedExp(3), 0);
}

} // namespace
} // namespace hamcam::test
