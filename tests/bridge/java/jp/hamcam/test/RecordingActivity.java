package jp.hamcam.test;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/**
 * Keeps only weak references to the texts it receives, so a test can tell whether the native
 * side still holds them: a text the caller released is collected by the next full GC.
 */
public class RecordingActivity {
    private static final List<WeakReference<String>> received = new ArrayList<>();

    public static synchronized void sendView(String screenName) {
        received.add(new WeakReference<>(screenName));
    }

    public static synchronized void openTweetDialog(String text, String imagePath) {
        received.add(new WeakReference<>(text));
        received.add(new WeakReference<>(imagePath));
    }

    public static synchronized void forget() {
        received.clear();
    }

    public static synchronized int receivedCount() {
        return received.size();
    }

    /** How many received texts are still reachable after a few full collections. */
    public static synchronized int stillReachable() {
        int alive = 0;
        for (int round = 0; round < 5; round++) {
            System.gc();
            alive = 0;
            for (WeakReference<String> ref : received) {
                if (ref.get() != null) {
                    alive++;
                }
            }
            if (alive == 0) {
                break;
            }
        }
        return alive;
    }
}
