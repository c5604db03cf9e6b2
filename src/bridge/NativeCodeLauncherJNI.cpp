/*
 * Turns each game call into one JavaStaticCall that lives just as long as the function making it.
 * Small helpers cover the calls with no argument, one text, two texts or a boolean answer; those
 * that also carry a number spell out their signature in place. The class comes from
 * activityClassPath(), which is read for every call, so a replaced path takes effect with the next
 * one.
 */
#include "bridge/NativeCodeLauncherJNI.h"

#include "bridge/BridgeLog.h"
#include "bridge/JavaStaticCall.h"

#ifndef HAMCAM_JAVA_CLASS
// Written with slashes, as FindClass() expects; a build can define another class beforehand.
#define HAMCAM_JAVA_CLASS "jp/hamcam/HamcamActivity"
#endif

using bridge::JavaStaticCall;

namespace {

constexpr const char* TEXT_TEXT_VOID = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* TEXT_VOID = "(Ljava/lang/String;)V";
constexpr const char* VOID = "()V";
constexpr const char* BOOLEAN = "()Z";

void callPlain(const char* method) {
    JavaStaticCall call(method, VOID);
    call.callVoid();
}

void callText(const char* method, const char* text) {
    JavaStaticCall call(method, TEXT_VOID);
    // The string belongs to call and is released with it, so arg must not be used after call goes
    // out of scope.
    const jvalue arg = call.text(text);
    call.callVoid({arg});
}

void callTwoTexts(const char* method, const char* first, const char* second) {
    JavaStaticCall call(method, TEXT_TEXT_VOID);
    // If one of the texts cannot be made, callVoid() skips the Java call, so no check is needed in
    // between.
    const jvalue a = call.text(first);
    const jvalue b = call.text(second);
    call.callVoid({a, b});
}

bool callQuery(const char* method) {
    JavaStaticCall call(method, BOOLEAN);
    return call.callBoolean();
}

jvalue intValue(int value) {
    jvalue v{};
    v.i = static_cast<jint>(value);
    return v;
}

// Being local to the function, the string is constructed on first use, so the path can be set even
// while other globals are still being initialised.
std::string& classPathOverride() {
    static std::string path;
    return path;
}

} // namespace

namespace bridge {

// The reference is to a static string, but a later setActivityClassPath() can change the text
// behind it or make the other string the current one.
const std::string& activityClassPath() {
    static const std::string builtIn = HAMCAM_JAVA_CLASS;
    const std::string& replaced = classPathOverride();
    return replaced.empty() ? builtIn : replaced;
}

void setActivityClassPath(const std::string& classPath) {
    classPathOverride() = classPath;
}

} // namespace bridge

void openTweetDialogJNI(const char* text, const char* imagePath) {
    bridge::bridgeLog("TEST");
    callTwoTexts("openTweetDialog", text, imagePath);
}

void openLineDialogJNI(const char* text, const char* imagePath) {
    bridge::bridgeLog("TEST");
    callTwoTexts("openLineDialog", text, imagePath);
}

void setLocalAlertJNI(const char* text, int delaySeconds) {
    JavaStaticCall call("setLocalAlert", "(Ljava/lang/String;I)V");
    const jvalue message = call.text(text);
    call.callVoid({message, intValue(delaySeconds)});
}

void stopLocalAlertJNI() {
    callPlain("stopLocalAlert");
}

void sendViewJNI(const char* screenName) {
    callText("sendView", screenName);
}

void sendEventJNI(const char* category, const char* action, const char* label, int value) {
    // The order of the four values must agree with this signature, because nothing checks them
    // against each other.
    JavaStaticCall call("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    const jvalue c = call.text(category);
    const jvalue a = call.text(action);
    const jvalue l = call.text(label);
    call.callVoid({c, a, l, intValue(value)});
}

void viewInterstitialAdJNI() {
    callPlain("viewInterstitialAd");
}

void createMovieRewardJNI() {
    callPlain("createMovieReward");
}

void playMovieRewardJNI() {
    callPlain("playMovieReward");
}

bool isOkMovieRewardJNI() {
    return callQuery("isOkMovieReward");
}

bool isEndMovieRewardJNI() {
    return callQuery("isEndMovieReward");
}

void viewWebpageJNI(const char* address) {
    callText("viewWebpage", address);
}

void viewNORAPIAppsJNI() {
    bridge::bridgeLog("TEST");
    callPlain("viewNORAPIApps");
}

void closeNORAPIAppsJNI() {
    bridge::bridgeLog("TEST");
    callPlain("closeNORAPIApps");
}
