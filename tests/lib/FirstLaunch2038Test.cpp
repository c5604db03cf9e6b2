#include "data/CommonDataKey.h"
#include "engine/Clock.h"
#include "engine/Ref.h"
#include "lib/InitBaseSaveData.h"
#include "support/GameScreenFixture.h"
#include "support/TimeZoneScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using data::CommonDataKey;
using hamcam::test::GameScreenFixture;

namespace {

class FirstLaunchTimesTest : public GameScreenFixture {
protected:
    // These tests set the store up themselves, as a device before its first launch.
    bool startsFromLaunch() const override { return false; }

    hamcam::test::TimeZoneScope utc_{"UTC0"};
};

TEST_F(FirstLaunchTimesTest, AFirstLaunchPast2038StampsItsWholeSecondAndALaterOneKeepsIt) {
    for (const char* clock :
         {"2038-01-19T03:14:08", "2100-01-01T00:00:00", "9999-12-31T23:59:59"}) {
        SCOPED_TRACE(clock);
        store().close(); // a fresh device
        const std::time_t launched = engine::clock::parseLocalDateTime(clock);
        engine::clock::setFakeNow(launched);
        engine::RefPtr<lib::InitBaseSaveData> init = lib::InitBaseSaveData::create();
        init->updateData(store().getInt(CommonDataKey::DATAKEY_INT_VERSION));
        EXPECT_EQ(store().getInt64(CommonDataKey::DATAKEY_INT_PAUSE_TIME), launched);

        // The next launch a day on brings nothing up to date: the stamp stays.
        engine::clock::advanceFake(24 * 3600);
        engine::RefPtr<lib::InitBaseSaveData> again = lib::InitBaseSaveData::create();
        again->updateData(store().getInt(CommonDataKey::DATAKEY_INT_VERSION));
        EXPECT_EQ(store().getInt64(CommonDataKey::DATAKEY_INT_PAUSE_TIME), launched);
    }
}

} // namespace
