// A thin wrapper over the ad SDK's Java bridge.
#pragma once

#include <atomic>
#include <string>

namespace plimbury {

// Hears of rewarded ads, on whatever thread the ad SDK calls from.
class VeltrixRewardListener {
public:
    virtual void OnRewardADLoaded() = 0;
    virtual void OnRewardAdFailedToLoad() = 0;
    virtual void OnUserEarnedReward() = 0;

protected:
    ~VeltrixRewardListener() = default;
};

// The registered listener, if any. Not owned.
extern std::atomic<VeltrixRewardListener*> veltrixRewardListener;

namespace Veltrix {

enum rectangleBannerPostion : int { Beside_Exit_Popup = 4 };

void showInterstitialAds();
bool isInterstitalADLoaded();
void ShowOverlayAD();
bool isOverlayADLoaded();
void showMoreApps();
void showRewardAds();
void showAppOpenAD();

void showBannerAdsTop();
void showBannerAdsBottom();
void hideBannerAds();
// 0 when the answer does not begin with a number.
int getBannerHeight();
void showRectangleBanner(rectangleBannerPostion position);
void hideRectangleBanner();

bool isIconADLoaded();
// Takes the ad's centre and size in design units; the SDK gets its box in screen points.
void showIconAd(float x, float y, float width, float height);
void hideIconAd();

// These two go to the host activity.
void setFirebaseEvent(const std::string& name);
std::string Show_Level_No(int index);

void setVeltrixRewardListener(VeltrixRewardListener* listener);
void removeVeltrixRewardListener();

} // namespace Veltrix
} // namespace plimbury
