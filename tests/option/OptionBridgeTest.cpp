/*
 * Puts the option screen on a headless engine with the bridge's calls to the Java side recorded,
 * and checks what the screen's buttons send across. The fixture switches straight to the option
 * scene; a test then taps at fixed design coordinates and reads the recorded lines back through
 * linesOf. The review case looks at the calls and their order, while the notification case also
 * drives the application's background and foreground callbacks, since going to the background is
 * the moment an alert would be sent.
 */
#include "option/OptionReviewButton.h"
#include "option/OptionScene.h"

#include "app/AppDelegate.h"
#include "bridge/JavaBridgeFixture.h"
#include "data/CommonConstData.h"
#include "data/CommonDataKey.h"
#include "data/State.h"
#include "engine/Director.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"
#include "support/HeadlessEngine.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr engine::Vec2 kReviewButton{170, 380};
constexpr engine::Vec2 kNotificationsButton{120, 570};

// The option screen with the Java side listening.
class OptionBridge : public JavaBridge {
protected:
    void SetUp() override {
        JavaBridge::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so it has to be asked
        // for again before an engine is built.
        if (IsSkipped()) {
            return;
        }
        headless = std::make_unique<hamcam::test::HeadlessEngine>(
            hamcam::test::HeadlessEngine::Options{false});
        auto* changer = lib::SingletonChangeScene::getInstance();
        // The changer is a singleton, so a return state set earlier in the same process is still
        // there; it is popped before the new scene is asked for.
        if (changer->getReturnState() != data::CommonConstData::INIT_VALUE_INT) {
            changer->popScene();
        }
        changer->changeScene(11, 0);
        headless->step(2);
        ASSERT_EQ(lib::SingletonGameState::getInstance()->state(), data::State::FLOW_OPTION_START);
    }
    void TearDown() override {
        // The director outlives the test, and a trip to the background may have stopped its
        // frames.
        engine::Director::instance().startAnimation();
        headless.reset();
        JavaBridge::TearDown();
    }

    // The bridge lines of one method.
    std::vector<std::string> linesOf(const std::string& method) const {
        std::vector<std::string> out;
        for (const std::string& line : bridgeLines()) {
            // Arguments follow the method name after a tab. With the tab in the prefix,
            // "sendEvent" cannot match a longer name that starts the same way; the second half
            // takes a call without arguments.
            if (line.rfind(method + "\t", 0) == 0 || line == method) {
                out.push_back(line);
            }
        }
        return out;
    }

    std::unique_ptr<hamcam::test::HeadlessEngine> headless;
};

TEST_F(OptionBridge, ReviewOpensTheStorePageAndCountsTheEvent) {
    headless->tap(kReviewButton);
    const std::string address = option::OptionReviewButton::storePageAddress();
    EXPECT_FALSE(address.empty());
    EXPECT_EQ(linesOf("viewWebpage"), std::vector<std::string>{"viewWebpage\t" + address});
    EXPECT_EQ(linesOf("sendEvent"),
              std::vector<std::string>{"sendEvent\tReview\tReview\tReview\t1"});
    // The page first, then the event.
    std::vector<std::string> all = bridgeLines();
    auto page = std::find(all.begin(), all.end(), "viewWebpage\t" + address);
    auto event = std::find(all.begin(), all.end(), "sendEvent\tReview\tReview\tReview\t1");
    // If the page line were missing, page would be end(), which is less than nothing in the list,
    // so the check would fail.
    EXPECT_LT(page, event);
}

TEST_F(OptionBridge, TheNotificationSwitchDecidesWhetherTheJavaSideGetsTheAlert) {
    // A fresh store has the switch off; the first press turns it on.
    AppDelegate app;
    headless->tap(kNotificationsButton);
    app.applicationDidEnterBackground();
    EXPECT_EQ(linesOf("setLocalAlert").size(), 1u);
    app.applicationWillEnterForeground();

    headless->step();
    headless->tap(kNotificationsButton);
    app.applicationDidEnterBackground();
    // The recorded lines add up over the test, so a count still at one means this second trip to
    // the background sent nothing.
    EXPECT_EQ(linesOf("setLocalAlert").size(), 1u) << "an alert with notifications off";
    app.applicationWillEnterForeground();
}

} // namespace
