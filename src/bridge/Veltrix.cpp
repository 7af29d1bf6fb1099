/*
 * Passes ad requests by method name to the Java ad bridge, and events and remote values to the
 * host activity. The names must match the Java side, since they are looked up at run time. Answers
 * come back as text: YES for the loaded checks, digits for the banner height.
 */
#include "bridge/Veltrix.h"

#include "app/state/Globals.h"
#include "bridge/Host.h"

#include <sstream>

namespace plimbury {

std::atomic<VeltrixRewardListener*> veltrixRewardListener = nullptr;

namespace Veltrix {

void showInterstitialAds()
{
    Ad_Bridge.Tell("interstitialAd");
}

bool isInterstitalADLoaded()
{
    return Ad_Bridge.Says_Yes("isLoadinterstitialAd");
}

void ShowOverlayAD()
{
    Ad_Bridge.Tell("ShowAlertAD");
}

bool isOverlayADLoaded()
{
    return Ad_Bridge.Says_Yes("isAlertLoaded");
}

void showMoreApps()
{
    Ad_Bridge.Tell("moreApps");
}

void showRewardAds()
{
    Ad_Bridge.Tell("RewardVideoAD");
}

void showAppOpenAD()
{
    Ad_Bridge.Tell("AppOpenAD");
}

void showBannerAdsTop()
{
    Ad_Bridge.Tell("bannerAdTop");
}

void showBannerAdsBottom()
{
    Ad_Bridge.Tell("bannerAdBottom");
}

void hideBannerAds()
{
    Ad_Bridge.Tell("hideBanner");
}

int getBannerHeight()
{
    int height = 0;
    // Reads the leading number, so 50px gives 50; an empty answer fails the extraction and gives
    // 0.
    return std::istringstream(Ad_Bridge.Ask("bannerHeight")) >> height ? height : 0;
}

void showRectangleBanner(rectangleBannerPostion position)
{
    Ad_Bridge.Tell("showRectangleBanner", {int{position}});
}

void hideRectangleBanner()
{
    Ad_Bridge.Tell("rectangleBannerHide");
}

bool isIconADLoaded()
{
    return Ad_Bridge.Says_Yes("isIconLoaded");
}

void showIconAd(float x, float y, float width, float height)
{
    // Design y grows upwards and screen y downwards, hence the flip. On a 2272 by 1280 frame the
    // stretch is 2, so a centre of (100, 600) becomes (200, 80).
    const Vec2 stretch{Game.Device_SIZE.x / Design_Size.x, Game.Device_SIZE.y / Design_Size.y};
    const Rect box = Rect::around(Vec2{x, Design_Size.y - y} * stretch, Size{width, height} * stretch);
    Ad_Bridge.Tell("showIconAd", {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                                  static_cast<int>(box.height)});
}

void hideIconAd()
{
    showIconAd(0, 0, 0, 0);
}

void setFirebaseEvent(const std::string& name)
{
    Host_Activity.Tell("firebaseEvent", {name});
}

std::string Show_Level_No(int index)
{
    return Host_Activity.Ask("Show_Level_call", {index});
}

void setVeltrixRewardListener(VeltrixRewardListener* listener)
{
    veltrixRewardListener = listener;
}

// The listener is not owned, so it has to be taken out here before it is destroyed.
void removeVeltrixRewardListener()
{
    veltrixRewardListener = nullptr;
}

} // namespace Veltrix
} // namespace plimbury
