/*
 * Forwards each call with its arguments unchanged to the free function of the same name with a JNI
 * suffix, which keeps jni.h out of the game code. It holds no state and checks nothing; null texts
 * and failed calls are dealt with by those functions. They are defined once for Java and once for
 * the browser, so both definitions must keep the same signatures.
 */
#include "bridge/NativeCodeLauncher.h"

#include "bridge/NativeCodeLauncherJNI.h"

void NativeCodeLauncher::openTweetDialog(const char* text, const char* imagePath) {
    openTweetDialogJNI(text, imagePath);
}

void NativeCodeLauncher::openLineDialog(const char* text, const char* imagePath) {
    openLineDialogJNI(text, imagePath);
}

void NativeCodeLauncher::setLocalAlert(const char* text, int delaySeconds) {
    setLocalAlertJNI(text, delaySeconds);
}

void NativeCodeLauncher::stopLocalAlert() {
    stopLocalAlertJNI();
}

void NativeCodeLauncher::sendView(const char* screenName) {
    sendViewJNI(screenName);
}

void NativeCodeLauncher::sendEvent(const char* category, const char* action, const char* label,
                                   int value) {
    sendEventJNI(category, action, label, value);
}

void NativeCodeLauncher::viewInterstitialAd() {
    viewInterstitialAdJNI();
}

void NativeCodeLauncher::createMovieReward() {
    createMovieRewardJNI();
}

void NativeCodeLauncher::playMovieReward() {
    playMovieRewardJNI();
}

// False can also mean that the call failed or threw, so a caller cannot tell that from a plain
// "no".
bool NativeCodeLauncher::isOkMovieReward() {
    return isOkMovieRewardJNI();
}

bool NativeCodeLauncher::isEndMovieReward() {
    return isEndMovieRewardJNI();
}

void NativeCodeLauncher::viewWebpage(const char* address) {
    viewWebpageJNI(address);
}

void NativeCodeLauncher::viewNORAPIApps() {
    viewNORAPIAppsJNI();
}

void NativeCodeLauncher::closeNORAPIApps() {
    closeNORAPIAppsJNI();
}
