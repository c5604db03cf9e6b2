/*
 * Turns the game's requests to the Java activity into static method calls over JNI. A request
 * without an answer is wrapped in a lambda that owns copies of its texts and is handed to
 * callWhenReady, while the two queries block until the VM is up and return the result directly.
 * Either way a short-lived JavaStaticCall does the work, so its text arguments have to be made and
 * used before it goes out of scope. The replaceable class path is the only state kept here.
 */
#include "bridge/NativeCodeLauncherJNI.h"

#include "bridge/BridgeLog.h"
#include "bridge/JavaStaticCall.h"

#include "engine/Jni.h"

#include <string>

#ifndef HAMCAM_JAVA_CLASS
// A build may define its own path. JNI wants slashes between the packages, not dots.
#define HAMCAM_JAVA_CLASS "jp/hamcam/HamcamActivity"
#endif

using bridge::JavaStaticCall;

namespace {

// JNI descriptors: argument types in parentheses, then the return type (V void, Z boolean). They
// must match the Java declaration exactly, or the method lookup fails.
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
    // The string belongs to `call` and is released with it, so it can't be passed on to another
    // call.
    const jvalue arg = call.text(text);
    call.callVoid({arg});
}

void callTwoTexts(const char* method, const char* first, const char* second) {
    JavaStaticCall call(method, TEXT_TEXT_VOID);
    const jvalue a = call.text(first);
    const jvalue b = call.text(second);
    call.callVoid({a, b});
}

// False means either that Java answered false or that the call could not be made; the caller can't
// tell which.
bool callQuery(const char* method) {
    JavaStaticCall call(method, BOOLEAN);
    return call.callBoolean();
}

// A text argument kept for a later call; a null one stays null.
struct KeptText {
    // Kept apart from the text so that null and "" stay distinct. The pointer from get() is valid
    // only while this object lives.
    bool null = true;
    std::string text;
    const char* get() const { return null ? nullptr : text.c_str(); }
};

KeptText keep(const char* text) {
    // The test must come first: building a std::string from a null pointer is undefined.
    return text != nullptr ? KeptText{false, text} : KeptText{};
}

jvalue intValue(int value) {
    // jvalue is a union without a type tag; the `I` in the descriptor is what makes Java read the
    // `i` member.
    jvalue v{};
    v.i = static_cast<jint>(value);
    return v;
}

std::string& classPathOverride() {
    static std::string path;
    return path;
}

} // namespace

namespace bridge {

const std::string& activityClassPath() {
    static const std::string builtIn = HAMCAM_JAVA_CLASS;
    // An empty override selects the built-in path.
    const std::string& replaced = classPathOverride();
    return replaced.empty() ? builtIn : replaced;
}

void setActivityClassPath(const std::string& classPath) {
    classPathOverride() = classPath;
}

} // namespace bridge

// Calls that need no answer are made once the activity's VM is up: a window starts it after its
// first frame, and what the launch and the logo send meanwhile reaches it later, in order.
// The texts are copied, since the caller's may be gone by then.
void openTweetDialogJNI(const char* text, const char* imagePath) {
    engine::jni::callWhenReady([text = keep(text), imagePath = keep(imagePath)] {
        bridge::bridgeLog("TEST");
        callTwoTexts("openTweetDialog", text.get(), imagePath.get());
    });
}

void openLineDialogJNI(const char* text, const char* imagePath) {
    engine::jni::callWhenReady([text = keep(text), imagePath = keep(imagePath)] {
        bridge::bridgeLog("TEST");
        callTwoTexts("openLineDialog", text.get(), imagePath.get());
    });
}

void setLocalAlertJNI(const char* text, int delaySeconds) {
    engine::jni::callWhenReady([text = keep(text), delaySeconds] {
        JavaStaticCall call("setLocalAlert", "(Ljava/lang/String;I)V");
        const jvalue message = call.text(text.get());
        // The order follows the descriptor: the string first, then the int.
        call.callVoid({message, intValue(delaySeconds)});
    });
}

void stopLocalAlertJNI() {
    engine::jni::callWhenReady([] { callPlain("stopLocalAlert"); });
}

void sendViewJNI(const char* screenName) {
    engine::jni::callWhenReady(
        [screenName = keep(screenName)] { callText("sendView", screenName.get()); });
}

void sendEventJNI(const char* category, const char* action, const char* label, int value) {
    engine::jni::callWhenReady(
        [category = keep(category), action = keep(action), label = keep(label), value] {
            JavaStaticCall call("sendEvent",
                                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
            const jvalue c = call.text(category.get());
            const jvalue a = call.text(action.get());
            const jvalue l = call.text(label.get());
            // All three texts have the same Java type, so swapping two would still match the
            // descriptor and go unnoticed.
            call.callVoid({c, a, l, intValue(value)});
        });
}

void viewInterstitialAdJNI() {
    engine::jni::callWhenReady([] { callPlain("viewInterstitialAd"); });
}

void createMovieRewardJNI() {
    engine::jni::callWhenReady([] { callPlain("createMovieReward"); });
}

void playMovieRewardJNI() {
    engine::jni::callWhenReady([] { callPlain("playMovieReward"); });
}

// A question waits for the VM: its answer must be the activity's, after every call made before.
bool isOkMovieRewardJNI() {
    engine::jni::waitForJavaVM();
    return callQuery("isOkMovieReward");
}

bool isEndMovieRewardJNI() {
    engine::jni::waitForJavaVM();
    return callQuery("isEndMovieReward");
}

void viewWebpageJNI(const char* address) {
    engine::jni::callWhenReady(
        [address = keep(address)] { callText("viewWebpage", address.get()); });
}

void viewNORAPIAppsJNI() {
    engine::jni::callWhenReady([] {
        bridge::bridgeLog("TEST");
        callPlain("viewNORAPIApps");
    });
}

void closeNORAPIAppsJNI() {
    // Queued like the opening call, so a close requested before the VM is up still arrives after
    // its open.
    engine::jni::callWhenReady([] {
        bridge::bridgeLog("TEST");
        callPlain("closeNORAPIApps");
    });
}
