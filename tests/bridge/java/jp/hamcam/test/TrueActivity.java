package jp.hamcam.test;

/** An activity whose two queries answer true, so a test can tell Java's answer from a default. */
public class TrueActivity {
    public static boolean isOkMovieReward() { return true; }
    public static boolean isEndMovieReward() { return true; }
}
