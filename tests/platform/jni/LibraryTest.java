import com.plimbury.Calls;
import com.sdk.veltrix.VeltrixRewardedAdmob;
import java.util.*;

/** Loads libplimbury.so into a real virtual machine, and checks every call across JNI. */
public class LibraryTest {
    static native boolean hasApplication();
    static native void tellEverything();
    static native String askEverything();
    static native boolean surviveMissingMethods(int times);
    static native int listen(boolean on);

    static void expect(Object actual, Object expected) {
        if (!actual.equals(expected))
            throw new AssertionError("expected " + expected + "\n but got " + actual);
    }

    static void rewardFromAnotherThread() throws InterruptedException {
        Thread thread = new Thread(new VeltrixRewardedAdmob());
        thread.setUncaughtExceptionHandler((where, error) -> System.exit(1));
        thread.start();
        thread.join();
    }

    public static void main(String[] libraries) throws InterruptedException {
        for (String library : libraries)
            System.load(library);
        expect(hasApplication(), true);

        tellEverything();
        expect(Calls.told, List.of(
            "interstitialAd", "rectangleBannerHide", "bannerAdTop", "rectangleBannerHide", "bannerAdBottom",
            "showRectangleBanner 4", "hideBanner", "ShowAlertAD", "RewardVideoAD", "moreApps", "Review_Popup",
            "AppOpenMethod", "popup1", "AppOpenAD", "showIconAd 0 960 0 0", "initialize com/plimbury/AppActivity",
            "vibrate 35", "Screen_View_Name Barn \uD83D\uDC04", "showIconAd 150 630 100 60", "firebaseEvent Below60",
            "setCurrentScreen name class", "logEvent event"));

        expect(askEverything(), "00000 0 1 0");
        Calls.answers = Map.of(
            "isConnectedToInternet", "YES", "CheckConsent", "YES", "isLoadinterstitialAd", "YES", "isAlertLoaded", "YES",
            "isIconLoaded", "YES", "bannerHeight", " 64px", "Show_Level_call 3", "\u2212\uD83D\uDC04");
        expect(askEverything(), "11111 64 0.9 7");
        Calls.answers = Map.of(
            "CheckConsent", "yes", "isLoadinterstitialAd", "YES ", "isAlertLoaded", "YES\n", "isIconLoaded", "",
            "bannerHeight", "tall", "Show_Level_call 0", "1,2");
        expect(askEverything(), "00000 0 1 0");
        expect(surviveMissingMethods(2000), true);

        rewardFromAnotherThread();
        expect(listen(true), 0);
        rewardFromAnotherThread();
        expect(listen(false), 123);
        rewardFromAnotherThread();
        expect(listen(false), 123);
    }
}
