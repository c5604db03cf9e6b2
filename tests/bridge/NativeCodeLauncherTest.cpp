/*
 * Sends each native call through JNI and compares what the Java side received with what was
 * passed. everyCall() is the shared table: each entry pairs a call with its method name and
 * expected log line, and most tests loop over it against a different activity class. These classes
 * stand for the ways a call can end: normal, class missing, method missing, exception thrown. The
 * last tests take the VM away altogether, so they save its pointer and put it back for the tests
 * that follow.
 */
#include "bridge/NativeCodeLauncher.h"
#include "bridge/JavaBridgeFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* JAPANESE = "フィーバータイム中!!!";
// A hamster face and a CJK character beyond the basic plane: four UTF-8 bytes each.
constexpr const char* FOUR_BYTE = "ハム\xF0\x9F\x90\xB9を\xF0\xA0\xAE\xB7個集めたよ。";

// One row of the table. The name is used to look for error messages, and the line is what a
// successful call leaves behind, with fields separated by tabs.
struct BridgeCall {
    const char* method;
    std::function<void()> call;
    std::string line; // what the activity writes to the bridge log
};

// The fourteen calls of the game with the arguments they pass.
std::vector<BridgeCall> everyCall() {
    // A std::string, because two character pointers cannot be joined with +.
    const std::string four = FOUR_BYTE;
    return {
        {"openTweetDialog",
         [] { NativeCodeLauncher::openTweetDialog(FOUR_BYTE, "/data/screenshot.png"); },
         "openTweetDialog\t" + four + "\t/data/screenshot.png"},
        {"openLineDialog", [] { NativeCodeLauncher::openLineDialog("", "/data/screenshot.png"); },
         "openLineDialog\t\t/data/screenshot.png"},
        {"setLocalAlert", [] { NativeCodeLauncher::setLocalAlert(JAPANESE, 45000); },
         std::string("setLocalAlert\t") + JAPANESE + "\t45000"},
        {"stopLocalAlert", [] { NativeCodeLauncher::stopLocalAlert(); }, "stopLocalAlert"},
        {"sendView", [] { NativeCodeLauncher::sendView("GameScene(Android)"); },
         "sendView\tGameScene(Android)"},
        {"sendEvent", [] { NativeCodeLauncher::sendEvent("Review", "Review", "Review", 1); },
         "sendEvent\tReview\tReview\tReview\t1"},
        {"viewInterstitialAd", [] { NativeCodeLauncher::viewInterstitialAd(); },
         "viewInterstitialAd"},
        {"createMovieReward", [] { NativeCodeLauncher::createMovieReward(); }, "createMovieReward"},
        {"playMovieReward", [] { NativeCodeLauncher::playMovieReward(); }, "playMovieReward"},
        {"isOkMovieReward", [] { NativeCodeLauncher::isOkMovieReward(); }, "isOkMovieReward"},
        {"isEndMovieReward", [] { NativeCodeLauncher::isEndMovieReward(); }, "isEndMovieReward"},
        {"viewWebpage",
         [] { NativeCodeLauncher::viewWebpage("https://play.google.com/store/apps/details?id=x"); },
         "viewWebpage\thttps://play.google.com/store/apps/details?id=x"},
        {"viewNORAPIApps", [] { NativeCodeLauncher::viewNORAPIApps(); }, "viewNORAPIApps"},
        {"closeNORAPIApps", [] { NativeCodeLauncher::closeNORAPIApps(); }, "closeNORAPIApps"},
    };
}

// The expected lines are collected in call order and compared as a whole, so a lost, doubled or
// reordered call fails as well as a changed argument. The native log must also stay free of
// failure messages.
TEST_F(JavaBridge, EveryMethodReceivesItsArgumentsUnchanged) {
    engine::LogCapture log;
    std::vector<std::string> expected;
    for (const BridgeCall& c : everyCall()) {
        c.call();
        expected.push_back(c.line);
    }
    EXPECT_EQ(bridgeLines(), expected);
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("Failed"), std::string::npos) << line;
        EXPECT_EQ(line.find("exception"), std::string::npos) << line;
    }
}

// Tab separates fields and newline ends a record, so both are written as escapes, and the
// backslash is doubled to keep it distinct from them. FF can never start a character and C3 is
// followed by a space instead of a continuation byte, so each becomes one U+FFFD. A null text
// arrives as an empty field.
TEST_F(JavaBridge, ControlCharactersAndBrokenUtf8StayOnOneLine) {
    NativeCodeLauncher::sendView("a\tb\nc\\d");
    NativeCodeLauncher::sendView("bad \xFF\xC3 end");
    NativeCodeLauncher::sendView(nullptr);
    EXPECT_EQ(bridgeLines(), (std::vector<std::string>{"sendView\ta\\tb\\nc\\\\d",
                                                       "sendView\tbad \xEF\xBF\xBD\xEF\xBF\xBD end",
                                                       "sendView\t"}));
}

// The queries answer what the activity answers: the movie is ready two seconds after it was
// asked for and ends three seconds after it started.
TEST_F(JavaBridge, TheMovieQueriesFollowTheActivity) {
    EXPECT_FALSE(NativeCodeLauncher::isOkMovieReward());
    NativeCodeLauncher::createMovieReward();
    engine::clock::advanceFake(1.9);
    EXPECT_FALSE(NativeCodeLauncher::isOkMovieReward());
    // 1.9 s and 0.1 s make exactly two seconds, so the limit itself already counts as ready.
    engine::clock::advanceFake(0.1);
    EXPECT_TRUE(NativeCodeLauncher::isOkMovieReward());
    EXPECT_FALSE(NativeCodeLauncher::isEndMovieReward());

    // Starting the movie uses up the loaded one, so the ready query falls back to false at once.
    NativeCodeLauncher::playMovieReward();
    EXPECT_FALSE(NativeCodeLauncher::isOkMovieReward());
    engine::clock::advanceFake(2.9);
    EXPECT_FALSE(NativeCodeLauncher::isEndMovieReward());
    engine::clock::advanceFake(0.1);
    EXPECT_TRUE(NativeCodeLauncher::isEndMovieReward());
    // The next movie loads once this one has ended.
    EXPECT_FALSE(NativeCodeLauncher::isOkMovieReward());
    // Loading starts again when the movie ends, without another createMovieReward(), and takes the
    // same two seconds.
    engine::clock::advanceFake(2.0);
    EXPECT_TRUE(NativeCodeLauncher::isOkMovieReward());
}

// Neither query has had a movie created or played first, so a true answer can come only from the
// substituted class.
TEST_F(JavaBridge, TheQueriesPassOnTrueFromAnotherActivity) {
    bridge::setActivityClassPath("jp/hamcam/test/TrueActivity");
    EXPECT_TRUE(NativeCodeLauncher::isOkMovieReward());
    EXPECT_TRUE(NativeCodeLauncher::isEndMovieReward());
}

TEST_F(JavaBridge, AMissingClassIsLoggedAndEveryCallDoesNothing) {
    bridge::setActivityClassPath("jp/hamcam/NoSuchActivity");
    engine::LogCapture log;
    for (const BridgeCall& c : everyCall()) {
        // Emptied before each call, so that a message found afterwards belongs to this call and
        // not to an earlier one.
        log.clear();
        c.call();
        EXPECT_TRUE(log.contains("Failed to find class of jp/hamcam/NoSuchActivity")) << c.method;
        // The environment was obtained, so the failure has to be reported for the class lookup
        // alone.
        EXPECT_FALSE(log.contains("GetEnv")) << c.method;
    }
    EXPECT_FALSE(NativeCodeLauncher::isOkMovieReward());
    EXPECT_FALSE(NativeCodeLauncher::isEndMovieReward());
    // The log recorder belongs to the real activity, so an empty log shows that no call fell back
    // to it.
    EXPECT_TRUE(bridgeLines().empty());
    // Nothing was left pending: the real activity answers right after.
    bridge::setActivityClassPath("");
    NativeCodeLauncher::sendView("LogoScene(Android)");
    EXPECT_EQ(bridgeLines(), std::vector<std::string>{"sendView\tLogoScene(Android)"});
}

TEST_F(JavaBridge, AMissingMethodIsLoggedByName) {
    // TrueActivity has only the two queries.
    bridge::setActivityClassPath("jp/hamcam/test/TrueActivity");
    engine::LogCapture log;
    for (const BridgeCall& c : everyCall()) {
        log.clear();
        c.call();
        // Checked in both directions: twelve of the fourteen calls must log their own name as
        // missing, and the two that exist must not.
        const bool present = std::string(c.method) == "isOkMovieReward" ||
                             std::string(c.method) == "isEndMovieReward";
        EXPECT_EQ(log.contains(std::string("Failed to find static method id of ") + c.method),
                  !present)
            << c.method;
    }
}

// Each message has to carry the method's name, the exception's class and its text, so that a
// failure can be traced from the log alone.
TEST_F(JavaBridge, AThrowingMethodIsClearedLoggedAndAnswersFalse) {
    bridge::setActivityClassPath("jp/hamcam/test/ThrowingActivity");
    engine::LogCapture log;
    for (const BridgeCall& c : everyCall()) {
        log.clear();
        c.call();
        EXPECT_TRUE(log.contains(std::string("Java exception thrown by ") + c.method +
                                 ": java.lang.IllegalStateException: " + c.method +
                                 " failed on purpose"))
            << c.method << ": " << (log.lines().empty() ? "" : log.lines().back());
        // With an exception still pending, most JNI functions may not be called, so the bridge has
        // to clear it before returning.
        EXPECT_FALSE(engine::jni::env()->ExceptionCheck()) << c.method;
    }
    EXPECT_FALSE(NativeCodeLauncher::isOkMovieReward());
    EXPECT_FALSE(NativeCodeLauncher::isEndMovieReward());
}

// Each round passes one text to sendView and two to openTweetDialog, so 50 rounds give 3 * 50 =
// 150. None may stay reachable, since local references that pile up in a long-running native
// thread would hold their strings in memory.
TEST_F(JavaBridge, TheTextsOfACallAreReleasedAfterIt) {
    bridge::setActivityClassPath("jp/hamcam/test/RecordingActivity");
    // Drops what earlier tests recorded; the class keeps its records in the VM, which outlives a
    // single test.
    callStaticVoid("jp/hamcam/test/RecordingActivity", "forget");
    for (int i = 0; i < 50; ++i) {
        NativeCodeLauncher::sendView("GameScene(Android)");
        NativeCodeLauncher::openTweetDialog(FOUR_BYTE, "/data/screenshot.png");
    }
    EXPECT_EQ(callStaticInt("jp/hamcam/test/RecordingActivity", "receivedCount"), 150);
    EXPECT_EQ(callStaticInt("jp/hamcam/test/RecordingActivity", "stillReachable"), 0);
}

// The check above can see a leak: a text whose local reference is kept stays reachable.
TEST_F(JavaBridge, AKeptLocalReferenceKeepsItsTextReachable) {
    JNIEnv* env = engine::jni::env();
    jclass cls = env->FindClass("jp/hamcam/test/RecordingActivity");
    ASSERT_NE(cls, nullptr);
    callStaticVoid("jp/hamcam/test/RecordingActivity", "forget");
    // The lookup needs the exact signature as well as the name: one String argument and no result.
    jmethodID sendView = env->GetStaticMethodID(cls, "sendView", "(Ljava/lang/String;)V");
    jstring kept = env->NewStringUTF("kept");
    env->CallStaticVoidMethod(cls, sendView, kept);
    expectNoException(env, "sendView");
    EXPECT_EQ(callStaticInt("jp/hamcam/test/RecordingActivity", "stillReachable"), 1);
    // Nothing else changes between the two counts, so the drop from 1 to 0 is due to this
    // reference. It also shows that the class's own record does not keep a text alive.
    env->DeleteLocalRef(kept);
    EXPECT_EQ(callStaticInt("jp/hamcam/test/RecordingActivity", "stillReachable"), 0);
    env->DeleteLocalRef(cls);
}

// Without a VM (the runner's --no-java) every call logs both environment failures and does
// nothing; the queries answer false. Needs no VM, so it runs in every build.
TEST(NoJavaVm, EveryCallLogsTheEnvironmentFailures) {
    // These tests do not use the JavaBridge fixture, so they quiet the log and restore it
    // themselves.
    engine::setLogQuiet(true);
    // The pointer is shared by the whole process. Unless it is put back at the end, later tests
    // would find no VM either.
    JavaVM* saved = engine::jni::javaVM();
    engine::jni::setJavaVM(nullptr);
    engine::LogCapture log;
    for (const BridgeCall& c : everyCall()) {
        log.clear();
        c.call();
        EXPECT_TRUE(log.contains("Failed to get the environment using GetEnv()")) << c.method;
        EXPECT_TRUE(log.contains("Failed to get the environment using AttachCurrentThread()"))
            << c.method;
        // Without an environment the call has to stop before any class lookup is tried.
        EXPECT_FALSE(log.contains("Failed to find class")) << c.method;
    }
    EXPECT_FALSE(NativeCodeLauncher::isOkMovieReward());
    EXPECT_FALSE(NativeCodeLauncher::isEndMovieReward());
    engine::jni::setJavaVM(saved);
    engine::setLogQuiet(false);
}

// These four calls write a line of their own before they ask for the environment. With no VM the
// environment errors follow it, so the check looks at the first line and not just for its
// presence.
TEST(NoJavaVm, SharingAndTheMoreAppsListLogTestFirst) {
    engine::setLogQuiet(true);
    JavaVM* saved = engine::jni::javaVM();
    engine::jni::setJavaVM(nullptr);
    for (const auto& call :
         std::vector<std::function<void()>>{[] { NativeCodeLauncher::openTweetDialog("t", "p"); },
                                            [] { NativeCodeLauncher::openLineDialog("", "p"); },
                                            [] { NativeCodeLauncher::viewNORAPIApps(); },
                                            [] { NativeCodeLauncher::closeNORAPIApps(); }}) {
        // Created inside the loop so that each call starts with an empty capture and its first
        // line is really its own.
        engine::LogCapture log;
        call();
        ASSERT_FALSE(log.lines().empty());
        EXPECT_EQ(log.lines().front(), "NativeCodeLauncher: TEST");
    }
    engine::jni::setJavaVM(saved);
    engine::setLogQuiet(false);
}

} // namespace
