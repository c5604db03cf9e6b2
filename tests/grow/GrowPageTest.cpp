/*
 * Plays the grow screen's arrows, album button and hamster bounces as a player would, then checks
 * what the store and the screen hold. A screen test first writes a page through enterGrow, then
 * taps or starts a bounce, steps frames and reads the actors back. Turning a page rebuilds the
 * whole layer, so pointers taken before a turn must not be used after it.
 */
#include "grow/GrowTestFixture.h"

#include "data/HamsterDataAccessor.h"
#include "grow/GrowHamsterMove.h"
#include "grow/GrowPageButton.h"

#include <string>
#include <utility>

namespace hamcam::test {
namespace {

class GrowPageTest : public GrowTestFixture {};

struct TurnCase {
    int from;
    engine::Vec2 button;
    int to;
};

TEST_F(GrowPageTest, ThePageButtonsWrapAroundTheFiveKindsAndRebuildTheScreen) {
    const TurnCase turns[] = {
        {4, kNext, 0},
        {0, kPrev, 4},
        {2, kNext, 3},
        {3, kPrev, 2},
    };
    for (const TurnCase& turn : turns) {
        SCOPED_TRACE("from page " + std::to_string(turn.from));
        enterGrow({.kind = turn.from, .balance = 10, .openKinds = 5});
        // Kept for its address alone: the page has turned once the running layer is a different
        // object in the start state. The state by itself would not do, as the old screen is in it
        // too.
        engine::Node* before = runningLayer();
        tap(turn.button);
        // The fade takes half a second.
        step();
        EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_GROW_PAGE), turn.to);
        ASSERT_TRUE(stepUntil(
            [before] { return runningLayer() != before && state() == State::FLOW_GROW_START; },
            120));
        stepSeconds(0.6);
        const std::string stem = data::HamsterDataAccessor::getHamsterImage(turn.to);
        EXPECT_EQ(hamster()->getHamsterImage()->getTexture()->getName(), "chara_" + stem + ".png");
    }
}

TEST_F(GrowPageTest, ADamagedStoredPageShowsTheNearestKindWithItsPictures) {
    const std::pair<int, int> pages[] = {{7, 4}, {-2, 0}};
    for (const auto& [stored, shown] : pages) {
        SCOPED_TRACE("stored page " + std::to_string(stored));
        // The level goes under the key of the page shown, while enterGrow writes level 1 under the
        // damaged number. Reading 3 for stored page 7 therefore proves that the label uses kind 4.
        store().setInt(levelKey(shown), 3);
        enterGrow({.kind = stored, .balance = 10, .openKinds = 5});
        const std::string stem = data::HamsterDataAccessor::getHamsterImage(shown);
        EXPECT_EQ(hamster()->getHamsterImage()->getTexture()->getName(), "chara_" + stem + ".png");
        EXPECT_EQ(levelLabel()->getNumData(), 3);
        for (const std::string& line : log().lines()) {
            EXPECT_EQ(line.find("not found"), std::string::npos) << line;
        }
    }
}

TEST_F(GrowPageTest, TurnPageWrapsEitherWay) {
    EXPECT_EQ(grow::GrowPageButton::turnPage(4, 1), 0);
    EXPECT_EQ(grow::GrowPageButton::turnPage(0, -1), 4);
    EXPECT_EQ(grow::GrowPageButton::turnPage(1, 1), 2);
}

TEST_F(GrowPageTest, TheAlbumButtonOpensTheAlbumAtItsFirstPage) {
    enterGrow({.kind = 1, .balance = 10});
    // Set to 0 after entering, so that the 1 read below has to come from the tap.
    store().setInt(DataKey::DATAKEY_INT_ALBUM_PAGE, 0);
    tap(kAlbum);
    step();
    EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_ALBUM_PAGE), 1);
    const bool albumBuilt = SceneId().hasScene(SceneId::SCENE_ALBUM);
    if (!albumBuilt) {
        EXPECT_TRUE(log().contains("シーン 6 はまだない"));
    }
}

struct BounceCase {
    int kind;
    double seconds;
};

TEST_F(GrowPageTest, EachBounceKeepsTheHamsterBusyForItsLengthAndEndsWhereItStarted) {
    const BounceCase bounces[] = {{0, 0.5}, {1, 0.5}, {2, 0.46}, {3, 0.6}, {4, 0.96}, {9, 0.5}};
    enterGrow({.kind = 0, .balance = 10});
    grow::GrowHamster* h = hamster();
    engine::Sprite* picture = h->getHamsterImage();
    // Taken once before the first bounce, so a small drift left by each bounce would add up and
    // show.
    const engine::Vec2 place = picture->getPosition();
    const float scale = picture->getScaleX();
    for (const BounceCase& bounce : bounces) {
        SCOPED_TRACE("bounce " + std::to_string(bounce.kind));
        h->startMove(bounce.kind);
        // Looks 0.05 s before and 0.05 s after the given length: bounce 2 must be busy at 0.41 s
        // and done at 0.51 s.
        stepSeconds(bounce.seconds - 0.05);
        EXPECT_TRUE(h->isBusy());
        stepSeconds(0.1);
        EXPECT_FALSE(h->isBusy());
        EXPECT_NEAR(picture->getPosition().x, place.x, 0.01);
        EXPECT_NEAR(picture->getPosition().y, place.y, 0.01);
        EXPECT_NEAR(picture->getScaleX(), scale, 0.001);
        EXPECT_NEAR(picture->getScaleY(), scale, 0.001);
    }
}

TEST_F(GrowPageTest, ATapDuringABounceNeitherRestartsNorLengthensIt) {
    enterGrow({.kind = 0, .balance = 10});
    hamster()->startMove(4);
    stepSeconds(0.5);
    tap(kHamster);
    // The 0.96 s bounce ends on time; a restarted one would run until 1.46 s.
    stepSeconds(0.55);
    EXPECT_FALSE(hamster()->isBusy());
    // The same tap now starts a bounce, which shows that the earlier one hit the hamster and was
    // ignored.
    tap(kHamster);
    step();
    EXPECT_TRUE(hamster()->isBusy());
}

} // namespace
} // namespace hamcam::test
