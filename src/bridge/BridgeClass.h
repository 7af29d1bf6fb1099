// What the game asks of its host: ads by the game's rules, rating, vibration, consent and remote values.
#pragma once

#include <string>

namespace plimbury::BridgeClass {

// Shows the interstitial and starts the wait for the next one.
void Show_Admob_FullAd();
// Shows the interstitial when the device is online and the wait is over; returns whether it did.
bool Interstitial_Check();

// Hides the rectangle ad. The banner hides in the menus, and shows in a level once its delay is over.
void Show_Top_Banner_Ad();
void Show_Bottom_Banner_Ad();
void Hide_Banner_Ad();
// The rectangle ad takes the banner's place.
void Show_Box_Ad();
void Hide_Box_Ad();
void Hide_Banner_Box_Ad();
// The game has no icon ad at present.
inline void Hide_Icon_Ad() {}
void Show_Overlay_Ad();
void Show_Reward_Ad();
void MoreGame();
// The share of the height that the banner leaves free.
float scaleMyView();

void RateGame();
void Vibrate(int duration);
bool Get_Consent();
// The text of a remote value; empty when there is none.
std::string Show_Level_No(int index);
void Screen_Name(const std::string& name);
void AppOpenMethod();
void exitGame();

} // namespace plimbury::BridgeClass
