/*
 * Pages through the box of stars, five cells to a page, and checks the profile that appears while
 * a cell is held. enterBox() stores the page number and then enters the star screen, which opens
 * on that page. cells() and profile() look their actors up in the running screen on each call, so
 * they follow a page change or a new entry.
 */
#include "StarScreenFixture.h"

#include "engine/Sprite.h"
#include "star/StarBoxContent.h"
#include "star/StarBoxManager.h"
#include "star/StarBoxPage.h"
#include "star/StarBoxProfile.h"

#include <vector>

namespace hamcam::test {
namespace {

using star::StarBoxContent;

class StarBoxTest : public StarScreenFixture {
protected:
    static constexpr engine::Vec2 kNext{600.0f, 900.0f};
    static constexpr engine::Vec2 kPrev{40.0f, 900.0f};

    // Cell s of the page sits at (s x 60 + 295, end height - 57).
    static engine::Vec2 cell(int s) { return {static_cast<float>(s) * 60.0f + 295.0f, 903.0f}; }

    // Gives an empty list when there is no box manager, and a null entry for a child of another
    // type. Tests that need the full row check for five entries first.
    static std::vector<StarBoxContent*> cells() {
        std::vector<StarBoxContent*> found;
        auto* box = actor<star::StarBoxManager>(StarTag::STAR_CLASS_BOX_MANAGER);
        if (box == nullptr) {
            return found;
        }
        for (Actor* content : box->getContentChildren()) {
            found.push_back(dynamic_cast<StarBoxContent*>(content));
        }
        return found;
    }
    static star::StarBoxProfile* profile() {
        return actor<star::StarBoxProfile>(StarTag::STAR_CLASS_BOX_PROFILE);
    }
    static bool cellShown(StarBoxContent* content) {
        return content->getContentImage() != nullptr && content->getContentImage()->isVisible();
    }
    // Stores star 12 at level 1 with no points, so the screen opens with a star already growing.
    // The page must be stored before enterStar(), and two frames then pass before any touch.
    void enterBox(int page) {
        growing(12, 1, 0, 0);
        store().setInt(DataKey::DATAKEY_INT_BOX_STAR, page);
        enterStar();
        step(2);
    }
};

TEST_F(StarBoxTest, PageButtonsWrapRoundBothEnds) {
    struct Case {
        int from;
        engine::Vec2 button;
        int to;
    };
    // Pages run from 0 to 5, six pages of five for the 30 stars. The first two rows cross an end,
    // the last two are ordinary steps in each direction.
    const Case cases[] = {{5, kNext, 0}, {0, kPrev, 5}, {2, kNext, 3}, {3, kPrev, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        enterBox(c.from);
        tap(c.button);
        // The screen passes through the change state before it is ready again; waiting for the
        // start state alone could succeed before the change had begun.
        ASSERT_TRUE(stepUntilState(State::FLOW_STAR_CHANGEBOX, 3));
        ASSERT_TRUE(stepUntilState(State::FLOW_STAR_START, 5));
        step();
        EXPECT_EQ(storedInt(DataKey::DATAKEY_INT_BOX_STAR), c.to);
        const std::vector<StarBoxContent*> row = cells();
        ASSERT_EQ(row.size(), 5u);
        for (StarBoxContent* content : row) {
            // Stars count from 1, pages and cells from 0: page 3, cell 0 holds star 3 x 5 + 0 + 1
            // = 16.
            EXPECT_EQ(content->getStarIndex(), c.to * 5 + content->getIndex() + 1);
        }
        auto* dots = actor<star::StarBoxPage>(StarTag::STAR_CLASS_BOX_PAGE);
        ASSERT_NE(dots, nullptr);
        EXPECT_EQ(dots->getMarkedPage(), c.to);
        ASSERT_NE(dots->getMarker(), nullptr);
        // The marker must lie exactly on the dot of the new page, found by its tag, PAGE_TAG plus
        // the page number.
        EXPECT_EQ(dots->getMarker()->getPosition(),
                  dots->getChildByTag(star::StarBoxPage::PAGE_TAG + c.to)->getPosition());
    }
}

TEST_F(StarBoxTest, HoldingShowsTheProfileSlidingSwapsItLiftingHidesIt) {
    // Opens stars 1 and 2, so on page 0 cells 0 and 1 have a profile to show and cell 2 is closed.
    openStars(2);
    enterBox(0);
    ASSERT_NE(profile(), nullptr);
    EXPECT_FALSE(profile()->isVisible());
    press(cell(0));
    EXPECT_TRUE(profile()->isVisible());
    EXPECT_EQ(profile()->getStarIndex(), 1);
    move(cell(1));
    EXPECT_TRUE(profile()->isVisible());
    EXPECT_EQ(profile()->getStarIndex(), 2);
    // Kept to compare by address later, which tells a reused sprite from a new one with the same
    // picture.
    engine::Sprite* shown = profile()->getProfileSprite();
    ASSERT_NE(shown, nullptr);
    // Sliding onto a closed star leaves the last profile up.
    move(cell(2));
    EXPECT_EQ(profile()->getStarIndex(), 2);
    release(cell(2));
    EXPECT_FALSE(profile()->isVisible());
    // The same star again reuses the picture it holds.
    press(cell(1));
    EXPECT_TRUE(profile()->isVisible());
    EXPECT_EQ(profile()->getProfileSprite(), shown);
    // A cancelled touch has to hide the profile just as a lifted finger does.
    cancel(cell(1));
    EXPECT_FALSE(profile()->isVisible());
}

TEST_F(StarBoxTest, AClosedPageShowsNothingAndTouchesShowNoProfile) {
    // Exactly the stars of page 0 are open, so page 1, stars 6 to 10, is wholly closed.
    openStars(5);
    enterBox(1);
    const std::vector<StarBoxContent*> row = cells();
    ASSERT_EQ(row.size(), 5u);
    for (StarBoxContent* content : row) {
        EXPECT_FALSE(cellShown(content)) << content->getStarIndex();
    }
    for (int s = 0; s < 5; ++s) {
        press(cell(s));
        EXPECT_FALSE(profile()->isVisible()) << s;
        release(cell(s));
    }
    // Back on page 0 the open stars show.
    tap(kPrev);
    ASSERT_TRUE(stepUntilState(State::FLOW_STAR_CHANGEBOX, 3));
    ASSERT_TRUE(stepUntilState(State::FLOW_STAR_START, 5));
    // The row is fetched again, since it must be that of the page now showing.
    for (StarBoxContent* content : cells()) {
        EXPECT_TRUE(cellShown(content)) << content->getStarIndex();
    }
}

} // namespace
} // namespace hamcam::test
