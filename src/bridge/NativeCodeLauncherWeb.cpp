// The bridge in a browser: each call goes to the method of the same name of the page's stand-in
// for the app's activity (web/activity.js, the page's global `hamcamActivity`). A page without that
// object or that method gets the log lines a missing Java class or method gets, and the calls
// become no-ops; the queries then answer false.
#include "bridge/NativeCodeLauncherJNI.h"

#include "bridge/BridgeLog.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

constexpr int kNoActivity = -1;
constexpr int kNoMethod = -2;
constexpr int kThrew = -3;

// Calls activity[method] with arguments laid out by `shape` (one letter each: 's' the next of the
// texts, 'i' the number). Answers 1 or 0 by the truth of what the method returns, or one of the
// failures.
// clang-format off
EM_JS(int, callActivity, (const char* activityName, const char* method, const char* shape,
                          const char* s0, const char* s1, const char* s2, int number), {
    var activity = globalThis[UTF8ToString(activityName)];
    if (typeof activity !== "object" || activity === null) {
        return -1;
    }
    var name = UTF8ToString(method);
    if (typeof activity[name] !== "function") {
        return -2;
    }
    var texts = [s0, s1, s2];
    var pattern = UTF8ToString(shape);
    var args = [];
    var next = 0;
    for (var i = 0; i < pattern.length; i++) {
        args.push(pattern[i] === "s" ? UTF8ToString(texts[next++]) : number);
    }
    try {
        return activity[name].apply(activity, args) ? 1 : 0;
    } catch (e) {
        console.error("hamcamActivity." + name + " threw", e);
        return -3;
    }
});
// clang-format on

std::string& activityOverride() {
    static std::string name;
    return name;
}

int call(const char* method, const char* shape, const char* s0 = nullptr, const char* s1 = nullptr,
         const char* s2 = nullptr, int number = 0) {
    const std::string& activity = bridge::activityClassPath();
    const int result = callActivity(activity.c_str(), method, shape, s0, s1, s2, number);
    switch (result) {
    case kNoActivity:
        bridge::bridgeLog("Failed to find class of %s", activity.c_str());
        break;
    case kNoMethod:
        bridge::bridgeLog("Failed to find static method id of %s", method);
        break;
    case kThrew:
        bridge::bridgeLog("Exception in %s", method);
        break;
    default:
        break;
    }
    return result;
}

bool query(const char* method) {
    return call(method, "") == 1;
}

} // namespace

namespace bridge {

// In a browser the "class" is the name of the page's global object that stands in for it.
const std::string& activityClassPath() {
    static const std::string builtIn = "hamcamActivity";
    const std::string& replaced = activityOverride();
    return replaced.empty() ? builtIn : replaced;
}

void setActivityClassPath(const std::string& classPath) {
    activityOverride() = classPath;
}

} // namespace bridge

void openTweetDialogJNI(const char* text, const char* imagePath) {
    bridge::bridgeLog("TEST");
    call("openTweetDialog", "ss", text, imagePath);
}

void openLineDialogJNI(const char* text, const char* imagePath) {
    bridge::bridgeLog("TEST");
    call("openLineDialog", "ss", text, imagePath);
}

void setLocalAlertJNI(const char* text, int delaySeconds) {
    call("setLocalAlert", "si", text, nullptr, nullptr, delaySeconds);
}

void stopLocalAlertJNI() {
    call("stopLocalAlert", "");
}

void sendViewJNI(const char* screenName) {
    call("sendView", "s", screenName);
}

void sendEventJNI(const char* category, const char* action, const char* label, int value) {
    call("sendEvent", "sssi", category, action, label, value);
}

void viewInterstitialAdJNI() {
    call("viewInterstitialAd", "");
}

void createMovieRewardJNI() {
    call("createMovieReward", "");
}

void playMovieRewardJNI() {
    call("playMovieReward", "");
}

bool isOkMovieRewardJNI() {
    return query("isOkMovieReward");
}

bool isEndMovieRewardJNI() {
    return query("isEndMovieReward");
}

void viewWebpageJNI(const char* address) {
    call("viewWebpage", "s", address);
}

void viewNORAPIAppsJNI() {
    bridge::bridgeLog("TEST");
    call("viewNORAPIApps", "");
}

void closeNORAPIAppsJNI() {
    bridge::bridgeLog("TEST");
    call("closeNORAPIApps", "");
}
