/*
 * Applies the game's ad rules on top of the Veltrix calls and sends other requests to the host
 * activity. The interstitial and the top banner wait until counters in Game reach their delays.
 * Showing a banner hides the rectangle ad and the other way round.
 */
#include "bridge/BridgeClass.h"

#include "app/state/Globals.h"
#include "bridge/Host.h"
#include "bridge/Veltrix.h"

namespace plimbury::BridgeClass {

void Show_Admob_FullAd()
{
    Veltrix::showInterstitialAds();
    Game.Full_Ad_CNT = 0;
}

bool Interstitial_Check()
{
    // With Game's starting values, 40 seconds against a delay of 0, the check passes as soon as
    // the device is online.
    const bool isDue = Is_Online() && Game.Full_Ad_CNT >= Game.Full_AD_Delay;
    if (isDue)
        Show_Admob_FullAd();
    return isDue;
}

void Show_Top_Banner_Ad()
{
    Hide_Box_Ad();
    if (Game.Selected_Level == On_Title_Screen || Game.Selected_Level == On_Level_List)
        Hide_Banner_Ad();
    else if (Game.Banner_Ad_CNT >= Game.Banner_AD_Delay)
        Veltrix::showBannerAdsTop();
}

void Show_Bottom_Banner_Ad()
{
    Hide_Box_Ad();
    Veltrix::showBannerAdsBottom();
}

void Hide_Banner_Ad()
{
    Veltrix::hideBannerAds();
}

void Show_Box_Ad()
{
    Veltrix::showRectangleBanner(Veltrix::Beside_Exit_Popup);
    Hide_Banner_Ad();
}

void Hide_Box_Ad()
{
    Veltrix::hideRectangleBanner();
}

void Hide_Banner_Box_Ad()
{
    Hide_Box_Ad();
    Hide_Banner_Ad();
}

void Show_Overlay_Ad()
{
    Veltrix::ShowOverlayAD();
}

void Show_Reward_Ad()
{
    Veltrix::showRewardAds();
}

void MoreGame()
{
    Veltrix::showMoreApps();
}

void RateGame()
{
    Host_Activity.Tell("Review_Popup");
}

float scaleMyView()
{
    // A height of 64 leaves 1 - 64 / 640 = 0.9, while 20 or less, including the 0 of an unreadable
    // answer, counts as no banner.
    if (Veltrix::getBannerHeight() <= 20)
        return 1;
    return 1 - static_cast<float>(Veltrix::getBannerHeight()) / Design_Size.y;
}

void Vibrate(int duration)
{
    Host_Activity.Tell("vibrate", {duration});
}

bool Get_Consent()
{
    return Host_Activity.Says_Yes("CheckConsent");
}

std::string Show_Level_No(int index)
{
    return Veltrix::Show_Level_No(index);
}

void Screen_Name(const std::string& name)
{
    Host_Activity.Tell("Screen_View_Name", {name});
}

void AppOpenMethod()
{
    Host_Activity.Tell("AppOpenMethod");
}

void exitGame()
{
    Host_Activity.Tell("popup1");
}

} // namespace plimbury::BridgeClass
