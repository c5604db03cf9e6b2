// The rules the player bot checks on every frame, each broken on purpose in an otherwise sound
// store: the check must name the broken one, and a sound store must pass.
#include "AutoplayInvariants.h"
#include "PacingReport.h"

#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace {

engine::SettingsStore& store() {
    return engine::SettingsStore::instance();
}

// Starts each test from a store that breaks no rule, so a test only has to change the value it is
// about.
class AutoplayInvariantsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store().close(); // an in-memory store of its own
        // The placeholder count belongs to a shared instance, so a picture reported missing
        // earlier would otherwise break the rule here.
        engine::TextureCache::instance().resetPlaceholderCount();
        // The balance of 500 with all experience at 0 gives the total that the pour test works
        // from.
        store().setInt("HamsterPoint", 500);
        for (int k = 0; k < 5; ++k) {
            store().setInt("HamsterLevel_" + std::to_string(k), 1);
            store().setInt("HamsterExp_" + std::to_string(k), 0);
        }
        store().setInt("StartLevel", 1);
        store().setInt("StartExp", 0);
        store().setFloat("StarSize", 0.1f);
        store().setInt("OpenCameraNum", 2);
        store().setInt("HamsterOpenNum", 2);
        // Starting at 3 leaves room to rise to 4 in the sound case and fall to 2 in the broken
        // one.
        store().setInt("golden_bread_count", 3);
    }
    void TearDown() override { store().close(); }

    static desktop::AutoplayInvariants rules() {
        return desktop::AutoplayInvariants(
            std::vector<desktop::AutoplayFood>{{"golden_bread", "N"}});
    }
};

TEST_F(AutoplayInvariantsTest, ASoundStorePasses) {
    desktop::AutoplayInvariants invariants = rules();
    EXPECT_EQ(invariants.check(), std::nullopt);
    store().setInt("HamsterLevel_0", 10);
    store().setFloat("StarSize", 1.0f);
    store().setInt("StartLevel", 10);
    store().setInt("OpenCameraNum", 6);
    store().setInt("HamsterOpenNum", 5);
    store().setInt("HamsterPoint", 999999999);
    store().setInt("golden_bread_count", 4);
    EXPECT_EQ(invariants.check(), std::nullopt) << "every value at the top of its range";
}

TEST_F(AutoplayInvariantsTest, EachBrokenRuleIsNamed) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        const char* named;
    };
    // Most cases sit one step outside a limit: a balance of 999999999 passes and 1000000000 fails,
    // level 10 passes while 0 and 11 fail, and the camera count may be 2 to 6. The food case
    // depends on change instead, since 2 is wrong only after 3.
    const Case cases[] = {
        {"negative balance", [] { store().setInt("HamsterPoint", -1); }, "the balance"},
        {"balance above the cap", [] { store().setInt("HamsterPoint", 1000000000); },
         "the balance"},
        {"level 0", [] { store().setInt("HamsterLevel_3", 0); }, "the level of kind 3"},
        {"level 11", [] { store().setInt("HamsterLevel_4", 11); }, "the level of kind 4"},
        {"star level 11", [] { store().setInt("StartLevel", 11); }, "the star level"},
        {"star too big", [] { store().setFloat("StarSize", 1.1f); }, "the star size"},
        {"star too small", [] { store().setFloat("StarSize", 0.0f); }, "the star size"},
        {"one camera", [] { store().setInt("OpenCameraNum", 1); }, "the open-camera count"},
        {"seven cameras", [] { store().setInt("OpenCameraNum", 7); }, "the open-camera count"},
        {"six kinds", [] { store().setInt("HamsterOpenNum", 6); }, "the unlocked kinds"},
        {"a food count falls", [] { store().setInt("golden_bread_count", 2); },
         "the count of golden_bread"},
        {"a placeholder drawn",
         [] { engine::TextureCache::instance().reportMissingOnce("missing_picture.png", "test"); },
         "missing_picture.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework calls SetUp once per test, so the loop calls it again to undo the damage
        // of the case before.
        SetUp();
        // A new checker per case keeps anything remembered from the last one, such as a food
        // count, out of this one.
        desktop::AutoplayInvariants invariants = rules();
        // Passing first proves that the failure below comes from breakIt alone.
        ASSERT_EQ(invariants.check(), std::nullopt);
        c.breakIt();
        const std::optional<std::string> broken = invariants.check();
        ASSERT_TRUE(broken.has_value());
        EXPECT_NE(broken->find(c.named), std::string::npos) << *broken;
    }
    // The last case leaves a placeholder reported and TearDown only closes the store, so the count
    // is cleared here for later tests.
    engine::TextureCache::instance().resetPlaceholderCount();
}

// A pour is judged by the balance plus all experience, before and after. The first keeps the
// total: 200 + 250 + 50 = 500. The second takes 10 points from the balance but adds only 5
// experience, so 190 + 250 + 55 = 495, and the message must give both totals.
TEST_F(AutoplayInvariantsTest, APourMustMovePointsWithoutMakingOrLosingAny) {
    desktop::AutoplayInvariants invariants = rules();
    invariants.beginPour();
    store().setInt("HamsterPoint", 200);
    store().setInt("HamsterExp_1", 250);
    store().setInt("StartExp", 50);
    EXPECT_EQ(invariants.endPour(), std::nullopt) << "300 points moved into experience";

    // Beginning again takes a new starting total, which is still 500 after the sound pour.
    invariants.beginPour();
    store().setInt("HamsterPoint", 190);
    store().setInt("StartExp", 55);
    const std::optional<std::string> lost = invariants.endPour();
    ASSERT_TRUE(lost.has_value()) << "5 points vanished";
    EXPECT_NE(lost->find("500"), std::string::npos) << *lost;
    EXPECT_NE(lost->find("495"), std::string::npos) << *lost;
}

TEST(PacingReportTest, PointsPerMinuteAreCountedBetweenMilestones) {
    desktop::PacingReport report;
    EXPECT_TRUE(report.reach("start", 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(report.reach("star 1 open", 600, 300, 120, 20, 40, 600));
    // A repeated name is refused and adds no row, so the camera milestone below has index 2.
    EXPECT_FALSE(report.reach("star 1 open", 900, 400, 180, 30, 0, 900)) << "kept once, the first";
    EXPECT_TRUE(report.reach("camera 3 open", 900, 300, 120, 20, 40, 700)) << "the same frame";
    // The rate uses play time, the third number: 600 points in 120 seconds is 300 a minute. Game
    // time would give 60.
    EXPECT_DOUBLE_EQ(report.pointsPerMinute(1), 300.0);
    // 100 points were gained over 0 seconds of play, and the rate is 0 instead of a division by
    // zero.
    EXPECT_DOUBLE_EQ(report.pointsPerMinute(2), 0.0) << "no play time in between";
    std::ostringstream csv;
    report.writeCsv(csv);
    EXPECT_NE(csv.str().find("star 1 open,600.0,300.0,120.0,20,40,600,300.0\n"), std::string::npos)
        << csv.str();
    // 3723 is 3600 + 120 + 3. Below an hour the hours part is left out, while minutes and seconds
    // keep two digits after a larger unit.
    EXPECT_EQ(desktop::formatSpan(3723), "1h02m03s");
    EXPECT_EQ(desktop::formatSpan(65), "1m05s");
}

} // namespace
