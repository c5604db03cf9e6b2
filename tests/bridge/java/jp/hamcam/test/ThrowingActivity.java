package jp.hamcam.test;

/** An activity whose every bridge method throws, to show that the native side survives it. */
public class ThrowingActivity {
    private static RuntimeException fail(String method) {
        return new IllegalStateException(method + " failed on purpose");
    }

    public static void openTweetDialog(String text, String imagePath) { throw fail("openTweetDialog"); }
    public static void openLineDialog(String text, String imagePath) { throw fail("openLineDialog"); }
    public static void setLocalAlert(String text, int delaySeconds) { throw fail("setLocalAlert"); }
    public static void stopLocalAlert() { throw fail("stopLocalAlert"); }
    public static void sendView(String screenName) { throw fail("sendView"); }
    public static void sendEvent(String category, String action, String label, int value) {
        throw fail("sendEvent");
    }
    public static void viewInterstitialAd() { throw fail("viewInterstitialAd"); }
    public static void createMovieReward() { throw fail("createMovieReward"); }
    public static void playMovieReward() { throw fail("playMovieReward"); }
    public static boolean isOkMovieReward() { throw fail("isOkMovieReward"); }
    public static boolean isEndMovieReward() { throw fail("isEndMovieReward"); }
    public static void viewWebpage(String address) { throw fail("viewWebpage"); }
    public static void viewNORAPIApps() { throw fail("viewNORAPIApps"); }
    public static void closeNORAPIApps() { throw fail("closeNORAPIApps"); }
}
