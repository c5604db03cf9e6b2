#include "app/AppDelegate.h"
#include "bridge/JavaBridgeFixture.h"
#include "data/CommonDataKey.h"
#include "lib/WriteSaveData.h"

#include "support/HeadlessEngine.h"

#include <ostream>
#include <string>

namespace {

struct BackgroundAt {
    const char* time;
    int delay; // seconds to the first minute of the next fever hour
};

void PrintTo(const BackgroundAt& c, std::ostream* os) {
    *os << c.time;
}

class FeverAlert : public JavaBridge, public ::testing::WithParamInterface<BackgroundAt> {};

// Going to the background with notifications on hands the Java side the fever alert with the
// delay to the next fever hour; coming back cancels it.
TEST_P(FeverAlert, GoingToTheBackgroundSchedulesTheNextFeverHour) {
    hamcam::test::HeadlessEngine::Options options;
    options.withRenderer = false;
    options.startTime = std::string("2024-04-01T") + GetParam().time;
    hamcam::test::HeadlessEngine headless(options);
    lib::WriteSaveData settings;
    settings.writeBoolData(data::CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER, true);

    AppDelegate app;
    app.applicationDidEnterBackground();
    EXPECT_EQ(bridgeLines(), std::vector<std::string>{"setLocalAlert\tフィーバータイム中!!!\t" +
                                                      std::to_string(GetParam().delay)});
    app.applicationWillEnterForeground();
    EXPECT_EQ(bridgeLines().back(), "stopLocalAlert");
}

INSTANTIATE_TEST_SUITE_P(
    Times, FeverAlert,
    ::testing::Values(BackgroundAt{"23:30:00", 45000}, BackgroundAt{"19:00:00", 3600},
                      BackgroundAt{"19:59:00", 60}, BackgroundAt{"11:59:00", 60},
                      BackgroundAt{"12:00:00", 28800}, BackgroundAt{"20:30:00", 55800},
                      // The current second is not subtracted.
                      BackgroundAt{"19:59:59", 60}));

using FeverAlertOff = JavaBridge;

TEST_F(FeverAlertOff, WithNotificationsOffNothingIsScheduled) {
    hamcam::test::HeadlessEngine headless(hamcam::test::HeadlessEngine::Options{false});
    lib::WriteSaveData settings;
    settings.writeBoolData(data::CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER, false);
    AppDelegate app;
    app.applicationDidEnterBackground();
    EXPECT_TRUE(bridgeLines().empty());
}

} // namespace
