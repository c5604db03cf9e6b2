#pragma once

#include <string>

// One JNI call each, to the static method of the same name (without the suffix) of the activity
// class. They look the class and method up on every call and keep no state.
void openTweetDialogJNI(const char* text, const char* imagePath);
void openLineDialogJNI(const char* text, const char* imagePath);
void setLocalAlertJNI(const char* text, int delaySeconds);
void stopLocalAlertJNI();
void sendViewJNI(const char* screenName);
void sendEventJNI(const char* category, const char* action, const char* label, int value);
void viewInterstitialAdJNI();
void createMovieRewardJNI();
void playMovieRewardJNI();
bool isOkMovieRewardJNI();
bool isEndMovieRewardJNI();
void viewWebpageJNI(const char* address);
void viewNORAPIAppsJNI();
void closeNORAPIAppsJNI();

namespace bridge {

// The JNI class path of the activity ("a/b/Activity"), HAMCAM_JAVA_CLASS unless replaced.
const std::string& activityClassPath();
// Points the bridge at another class; "" restores the built-in one. For tests and tools.
void setActivityClassPath(const std::string& classPath);

} // namespace bridge
