package com.sdk.veltrix;

/** Stands in for the ad SDK's rewarded-ad class. */
public class VeltrixRewardedAdmob implements Runnable {
    native void VeltrixOnRewardADLoaded();
    native void VeltrixOnRewardAdFailedToLoad();
    native void VeltrixOnUserEarnedReward();

    public void run() {
        VeltrixOnRewardADLoaded();
        VeltrixOnRewardAdFailedToLoad();
        VeltrixOnUserEarnedReward();
    }
}
