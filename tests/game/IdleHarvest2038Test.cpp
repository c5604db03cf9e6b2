#include "game/GameCalcNeglectFood.h"
#include "game/HomeScreenFixture.h"
#include "support/DateParamName.h"
#include "support/TimeZoneScope.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

using hamcam::test::HomeScreenTest;
using hamcam::test::TimeZoneScope;

namespace {

constexpr std::int64_t kHourSeconds = 3600;
constexpr std::int64_t kDaySeconds = 24 * kHourSeconds;

// The home screen built at a clock given in UTC, where 2038-01-19T03:14:07 is the last second
// a 32-bit int holds.
class IdleHarvestClockTest : public HomeScreenTest,
                             public ::testing::WithParamInterface<const char*> {
protected:
    hamcam::test::HeadlessEngine::Options options() const override {
        hamcam::test::HeadlessEngine::Options o = HomeScreenTest::options();
        o.startTime = GetParam();
        return o;
    }

    static std::string neglectKey(int kind) {
        return DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER + "_" + std::to_string(kind);
    }
    static int neglect(int kind) { return store().getInt(neglectKey(kind)); }
    static void setLevel(int kind, int level) {
        store().setInt(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER + "_" + std::to_string(kind),
                       level);
    }
    static std::int64_t clockNow() { return static_cast<std::int64_t>(engine::clock::now()); }
    // Builds the home screen, which gathers once, and leaves it again for the logo.
    void visitHome() {
        enterHome();
        changer()->changeScene(1, 0);
        step(2);
    }

    TimeZoneScope utc_{"UTC0"};
};

TEST_P(IdleHarvestClockTest, ADayAwayGathersADaysFoodWhateverTheYear) {
    setLevel(0, 10);
    store().setInt64(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME, clockNow() - kDaySeconds);
    visitHome();
    EXPECT_EQ(neglect(0), 22) << "golden at level 10";
    EXPECT_EQ(neglect(1), 2) << "djunga at level 1";
}

TEST_P(IdleHarvestClockTest, AnyStoredStampGathersWhatItsTimeAwaySays) {
    struct Stamp {
        const char* name;
        std::function<void(std::int64_t now)> store;
    };
    const std::string key = data::CommonDataKey::DATAKEY_INT_PAUSE_TIME;
    const Stamp stamps[] = {
        {"INT_MIN", [&](std::int64_t) { store().setInt(key, INT_MIN); }},
        {"INT_MAX", [&](std::int64_t) { store().setInt(key, INT_MAX); }},
        {"-999", [&](std::int64_t) { store().setInt(key, -999); }},
        {"float -3.4e38", [&](std::int64_t) { store().setFloat(key, -3.4e38f); }},
        {"0", [&](std::int64_t) { store().setInt(key, 0); }},
        {"now-60", [&](std::int64_t now) { store().setInt64(key, now - 60); }},
        {"now+60", [&](std::int64_t now) { store().setInt64(key, now + 60); }},
    };
    for (const Stamp& stamp : stamps) {
        SCOPED_TRACE(stamp.name);
        store().setInt(neglectKey(0), 0);
        store().setInt(neglectKey(1), 0);
        const std::int64_t now = clockNow();
        stamp.store(now);
        // What the stamp means: the float is further back than any time; the others lie
        // either years back (the cap, 50 a kind at level 1) or within minutes (nothing).
        const std::int64_t stored = store().getInt64(key);
        const bool yearsAway = stamp.name == std::string("float -3.4e38") ||
                               (stored < now && now - stored > 365 * kDaySeconds);
        const int expected = yearsAway ? 50 : 0;
        visitHome();
        EXPECT_EQ(neglect(0), expected);
        EXPECT_EQ(neglect(1), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Clocks, IdleHarvestClockTest,
                         ::testing::Values("2025-06-01T10:30:08", "2038-01-19T03:14:07",
                                           "2038-01-19T03:14:08", "2100-01-01T00:00:00",
                                           "9999-12-31T23:59:59"),
                         hamcam::test::DateParamName());

} // namespace

namespace {

TEST(GameCalcNeglectFoodSpans, SpansBeyondTheIntRangeGatherWithoutWrapping) {
    struct WideGathering {
        std::int64_t away;
        int level;
        float percent;
        int foods;
    };
    constexpr std::int64_t kYear = 365 * 24 * 3600;
    const WideGathering cases[] = {
        // 2^31 s and more: (away - 1800) / 1200 steps of 0.03 x level x percent / 100.
        {std::int64_t{1} << 31, 1, 80, 42950},
        {100 * kYear, 1, 80, 63072},
        {100 * kYear, 1, 0.1f, 79},
        {8000 * kYear, 10, 107, 67487040}, // single precision, as the short spans
        {std::numeric_limits<std::int64_t>::max(), 10, 107, INT_MAX},
        {std::numeric_limits<std::int64_t>::min(), 10, 107, 0},
        // A damaged percent gathers nothing rather than a wrapped count.
        {100 * kYear, 10, -5, 0},
        {100 * kYear, 10, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const WideGathering& c : cases) {
        SCOPED_TRACE(c.away);
        EXPECT_EQ(game::GameCalcNeglectFood::calcGatheredFood(c.away, c.level, c.percent), c.foods);
    }
}

} // namespace
