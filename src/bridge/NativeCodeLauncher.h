#pragma once

// The game's calls into the app's Java activity: local notifications, sharing, analytics,
// adverts, the reward movie, web pages and the maker's more-apps list. Each call goes to one
// static Java method; a call that cannot be made is logged and does nothing, and the two queries
// then answer false. Texts are UTF-8; a null text is sent as "".
class NativeCodeLauncher {
public:
    static void openTweetDialog(const char* text, const char* imagePath);
    static void openLineDialog(const char* text, const char* imagePath);
    static void setLocalAlert(const char* text, int delaySeconds);
    static void stopLocalAlert();
    static void sendView(const char* screenName);
    static void sendEvent(const char* category, const char* action, const char* label, int value);
    static void viewInterstitialAd();
    static void createMovieReward();
    static void playMovieReward();
    static bool isOkMovieReward();
    static bool isEndMovieReward();
    static void viewWebpage(const char* address);
    static void viewNORAPIApps();
    static void closeNORAPIApps();
};
