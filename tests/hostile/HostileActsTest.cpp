#include "album/AlbumAllNumLabel.h"
#include "album/AlbumBatchNode.h"
#include "album/AlbumPanelTweetButton.h"
#include "album/AlbumTestFixture.h"
#include "data/StarTag.h"
#include "engine/Sprite.h"
#include "grow/GrowLevelBar.h"
#include "grow/GrowTestFixture.h"
#include "lib/tool/text/TextSprite.h"
#include "star/StarBoxPage.h"
#include "star/StarContent.h"
#include "star/StarScreenFixture.h"
#include "starstory/Star3FireSuccessEyecatch.h"
#include "starstory/StarStoryFixture.h"

#include <climits>
#include <string>

// The values a damaged or edited save holds, met while a player acts on the screens: each case
// is one such store and what acting on it must leave.
namespace hamcam::test {
namespace {

constexpr float kHoldSeconds = 3.0f;

class HostileGrowTest : public GrowTestFixture {};

// A total at or past the table's top takes no more: nothing poured, nothing spent, and no
// overflow into a negative total.
TEST_F(HostileGrowTest, APourOnATotalAtTheTableTopStopsThereAndSpendsOnlyWhatItAdds) {
    const int top = grow::GrowLevelBar::getHamsterExp(8, 0);
    struct Case {
        const char* name;
        int level;
        int exp;
        int balance;
        int expAfter;
        int balanceAfter;
    };
    const Case cases[] = {
        {"INT_MAX at level 1", 1, INT_MAX, 1000, INT_MAX, 1000},
        {"near INT_MAX at level 9", 9, 2147483000, 100000, 2147483000, 100000},
        {"four below the top at level 1", 1, top - 4, 1000, top, 996},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterGrow({.kind = 0, .balance = c.balance, .level = c.level, .exp = c.exp});
        press(kLevelUp);
        stepSeconds(kHoldSeconds);
        release(kLevelUp);
        step(40);
        EXPECT_EQ(storedExp(0), c.expAfter);
        EXPECT_EQ(storedBalance(), c.balanceAfter);
    }
}

TEST_F(HostileGrowTest, ATotalStoredAsTooLongANumberReadsAsTheTopAndIsLeftAlone) {
    store().setString(expKey(0), "99999999999");
    store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, 1000);
    enter(SceneId::SCENE_GROW, State::FLOW_GROW_START);
    step();
    press(kLevelUp);
    stepSeconds(kHoldSeconds);
    release(kLevelUp);
    step(40);
    EXPECT_EQ(store().getString(expKey(0)), "99999999999");
    EXPECT_EQ(storedBalance(), 1000);
    EXPECT_EQ(storedLevel(0), 1);
}

class HostileStarTest : public StarScreenFixture {
protected:
    static constexpr engine::Vec2 kNextBox{600, 900};
    static constexpr engine::Vec2 kPrevBox{40, 900};

    // Holds the button until `levelUps` more levels are stored (the banners between waited
    // out), then lets go.
    void pourLevels(int levelUps) {
        press(kLevelUpButton);
        for (int i = 0; i < levelUps; ++i) {
            const int from = storedLevel();
            ASSERT_TRUE(stepUntil([from] { return storedLevel() != from; }, 300));
            ASSERT_TRUE(stepUntilState(State::FLOW_STAR_START, 180));
        }
        release(kLevelUpButton);
        step(40);
    }
};

TEST_F(HostileStarTest, APourOnAStarTotalAtTheIntTopStopsAndSpendsNothing) {
    growing(3, 1, INT_MAX, 1000);
    enterStar();
    press(kLevelUpButton);
    stepSeconds(kHoldSeconds);
    release(kLevelUpButton);
    step(40);
    EXPECT_EQ(storedExp(), INT_MAX);
    EXPECT_EQ(balance(), 1000);
    EXPECT_EQ(storedLevel(), 1);
}

// A level below 1 is stored as 1 when the screen shows it, and an experience below 0 counts as
// 0: with no star open the spans are 9, 10, 11, ...
TEST_F(HostileStarTest, ALevelOrExperienceBelowTheTableIsRepairedAndLevelsUpFromThere) {
    struct Case {
        const char* name;
        int level;
        int exp;
        int levelUps;
        int levelAfter;
        int expAfter;
    };
    const Case cases[] = {
        {"level -5", -5, 0, 2, 3, 19},
        {"level INT_MIN", INT_MIN, 0, 2, 3, 19},
        {"experience -100 at level 3", 3, -100, 1, 4, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        growing(3, c.level, c.exp, 1000);
        enterStar();
        EXPECT_GE(storedLevel(), 1);
        pourLevels(c.levelUps);
        EXPECT_EQ(storedLevel(), c.levelAfter);
        EXPECT_EQ(storedExp(), c.expAfter);
        EXPECT_EQ(balance(), 1000 - c.expAfter);
    }
}

TEST_F(HostileStarTest, ALevelAboveTheTopIsStoredAsTheTop) {
    growing(3, INT_MAX, 0, 1000);
    enterStar();
    step(2);
    EXPECT_EQ(storedLevel(), 10);
}

// NaN passes both of the writer's clamps; the screen takes the level's size instead.
TEST_F(HostileStarTest, ANaNSizeShowsTheLevelsSizeAndGrowsFromIt) {
    growing(3, 4, 30, 1000); // 30 in all is the start of level 4 with no star open
    store().setFloat(DataKey::DATAKEY_FLOAT_SIZE_STAR, std::nanf(""));
    enterStar();
    step(2);
    auto* star = actor<star::StarContent>(StarTag::STAR_CLASS_CONTENT);
    ASSERT_NE(star, nullptr);
    ASSERT_NE(star->getStarSprite(), nullptr);
    EXPECT_FLOAT_EQ(star->getStarSprite()->getScale(), 0.4f * star::StarContent::IMAGE_SCALE);
    pourLevels(1);
    EXPECT_FLOAT_EQ(store().getFloat(DataKey::DATAKEY_FLOAT_SIZE_STAR), 0.5f);
    EXPECT_FLOAT_EQ(star->getStarSprite()->getScale(), 0.5f * star::StarContent::IMAGE_SCALE);
}

// A page at an int extreme is held to the box's pages before the turn.
TEST_F(HostileStarTest, ABoxPageAtAnIntExtremeTurnsFromTheNearestPage) {
    struct Case {
        int stored;
        engine::Vec2 button;
        int after;
    };
    const Case cases[] = {{INT_MAX, kNextBox, 0}, {INT_MIN, kPrevBox, 5}, {INT_MAX, kPrevBox, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        growing(3, 1, 0, 0);
        store().setInt(DataKey::DATAKEY_INT_BOX_STAR, c.stored);
        enterStar();
        step(2);
        tap(c.button);
        step(3);
        EXPECT_EQ(storedInt(DataKey::DATAKEY_INT_BOX_STAR), c.after);
        auto* page = actor<star::StarBoxPage>(StarTag::STAR_CLASS_BOX_PAGE);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getMarkedPage(), c.after);
    }
}

class HostileStoryTest : public StarStoryFixture {};

TEST_F(HostileStoryTest, AKindCountAtTheIntTopOpensNoKindBeyondTheLast) {
    // The fifth star opens the fourth camera, and with it a hamster kind.
    growStar(5, 4, 3, INT_MAX, 1000);
    playStory3();
    ASSERT_TRUE(stepUntil([] { return state() == State::FLOW_STARSTORY3_REVIEW; }, 60 * 5));
    EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_CAMERA_OPEN), 4);
    EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM),
              data::GameConstData::HAMSTER_MAX_KIND);
}

// A stored star that is none of the thirty pays nothing, and the banner says so.
TEST_F(HostileStoryTest, ABannerForAStarThatIsNoneOfTheThirtyShowsTheNothingPaid) {
    for (int stored : {0, 31, -5, 1000000}) {
        SCOPED_TRACE(stored);
        growStar(3, 0, 2, 2, 1000);
        store().setInt(DataKey::DATAKEY_INT_GROW_STAR, stored);
        playToPanel();
        takePanel();
        auto* banner =
            actor<starstory3::Star3FireSuccessEyecatch>(Tag::STARSTORY3_CLASS_EYECATCH_SUCCESS);
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->getShownBonus(), 0);
        ASSERT_TRUE(stepUntil([] { return state() != State::FLOW_STARSTORY3_EYECATCH; }, 240));
        EXPECT_EQ(points(), 1000);
        EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_STAR_ANIMATION));
    }
}

class HostileAlbumTest : public AlbumTestFixture {
protected:
    // The golden hamster's sweet potato.
    static constexpr const char* kSweetPotato = "golden_sweetpotate";
    album::AlbumAllNumLabel* countLabel() {
        return childByTag<album::AlbumAllNumLabel>(panel(), AlbumTag::ALBUM_CLASS_LABEL_ALL_NUM);
    }
    album::AlbumPanelTweetButton* tweetButton() {
        return childByTag<album::AlbumPanelTweetButton>(panel(),
                                                        AlbumTag::ALBUM_CLASS_BUTTON_PANEL_TWEET);
    }
};

// Counts only grow from 0: a negative one shows and shares as 0, and the largest fits the room
// before the panel's "こ".
TEST_F(HostileAlbumTest, ACountOutOfRangeShowsAndSharesWithinRange) {
    constexpr float kRoom =
        album::AlbumAllNumLabel::FIT_DIGITS * album::AlbumBatchNode::BATCH_NODE_POINT_WIDTH;
    struct Case {
        int stored;
        int shown;
        const char* shared;
    };
    const Case cases[] = {{-5, 0, "を0個集めたよ。"},
                          {INT_MIN, 0, "を0個集めたよ。"},
                          {INT_MAX, INT_MAX, "を2147483647個集めたよ。"},
                          {999999, 999999, "を999999個集めたよ。"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        catchFood(kSweetPotato, c.stored);
        enterAlbum(kGolden);
        tapFood(kSweetPotato);
        ASSERT_EQ(state(), State::FLOW_ALBUM_VIEW);
        ASSERT_NE(countLabel(), nullptr);
        EXPECT_EQ(countLabel()->getNumData(), c.shown);
        EXPECT_LE(countLabel()->getTextSprite()->getTextWidth(), kRoom + 0.01f);
        EXPECT_NE(tweetButton()->getTweetString().find(c.shared), std::string::npos)
            << tweetButton()->getTweetString();
    }
}

TEST_F(HostileAlbumTest, ACountThatFitsIsDrawnAtFullSize) {
    // The widest count the field holds at full size: FIT_DIGITS nines.
    int widest = 0;
    for (int i = 0; i < album::AlbumAllNumLabel::FIT_DIGITS; ++i) {
        widest = widest * 10 + 9;
    }
    catchFood(kSweetPotato, widest);
    enterAlbum(kGolden);
    tapFood(kSweetPotato);
    ASSERT_NE(countLabel(), nullptr);
    EXPECT_FLOAT_EQ(countLabel()->getTextSprite()->getFontScale().x, 1.0f);
    EXPECT_FLOAT_EQ(countLabel()->getTextSprite()->getTextWidth(),
                    static_cast<float>(album::AlbumAllNumLabel::FIT_DIGITS *
                                       album::AlbumBatchNode::BATCH_NODE_POINT_WIDTH));
}

} // namespace
} // namespace hamcam::test
