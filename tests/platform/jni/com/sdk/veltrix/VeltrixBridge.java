package com.sdk.veltrix;

import com.plimbury.Calls;

/** Stands in for the ad SDK's bridge. */
public class VeltrixBridge {
    static void interstitialAd() { Calls.note("interstitialAd"); }
    static void ShowAlertAD() { Calls.note("ShowAlertAD"); }
    static void moreApps() { Calls.note("moreApps"); }
    static void RewardVideoAD() { Calls.note("RewardVideoAD"); }
    static void AppOpenAD() { Calls.note("AppOpenAD"); }
    static void bannerAdTop() { Calls.note("bannerAdTop"); }
    static void bannerAdBottom() { Calls.note("bannerAdBottom"); }
    static void hideBanner() { Calls.note("hideBanner"); }
    static void rectangleBannerHide() { Calls.note("rectangleBannerHide"); }
    static void showRectangleBanner(int position) { Calls.note("showRectangleBanner", position); }
    static void showIconAd(int x, int y, int w, int h) { Calls.note("showIconAd", x, y, w, h); }
    static String isLoadinterstitialAd() { return Calls.answer("isLoadinterstitialAd"); }
    static String isAlertLoaded() { return Calls.answer("isAlertLoaded"); }
    static String isIconLoaded() { return Calls.answer("isIconLoaded"); }
    static String bannerHeight() { return Calls.answer("bannerHeight"); }
}
