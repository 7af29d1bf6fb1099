// Lets LibraryTest.java call into libplimbury.so, as the game would.
#include "app/state/Globals.h"
#include "bridge/Analytics.h"
#include "bridge/BridgeClass.h"
#include "bridge/Veltrix.h"
#include "engine/application.h"

#include <jni.h>

#include <sstream>

namespace {

using namespace plimbury;

// Each callback appends its own digit, so the number records the order as well as the calls:
// loaded and then earned gives 1, then 1 * 10 + 3 = 13.
struct Listener final : VeltrixRewardListener {
    void OnRewardADLoaded() override { Heard = Heard * 10 + 1; }
    void OnRewardAdFailedToLoad() override { Heard = Heard * 10 + 2; }
    void OnUserEarnedReward() override { Heard = Heard * 10 + 3; }

    int Heard = 0;
} Rewards;

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_LibraryTest_hasApplication(JNIEnv*, jclass)
{
    return Application::current() != nullptr;
}

JNIEXPORT void JNICALL Java_LibraryTest_tellEverything(JNIEnv*, jclass)
{
    Game.Device_SIZE = {2272, 960};
    // The braced list needs one common type, so it holds only functions without arguments. Those
    // that take some are called one by one below.
    for (const auto tell :
         {BridgeClass::Show_Admob_FullAd, BridgeClass::Show_Top_Banner_Ad, BridgeClass::Show_Bottom_Banner_Ad,
          BridgeClass::Show_Box_Ad, BridgeClass::Show_Overlay_Ad, BridgeClass::Show_Reward_Ad, BridgeClass::MoreGame,
          BridgeClass::RateGame, BridgeClass::AppOpenMethod, BridgeClass::exitGame, Veltrix::showAppOpenAD,
          Veltrix::hideIconAd, Analytics::Start})
        tell();
    BridgeClass::Vibrate(35);
    // The name ends in a four-byte UTF-8 character. JNI's own modified UTF-8 writes such a
    // character as a surrogate pair, so the plain bytes are not valid input for NewStringUTF.
    BridgeClass::Screen_Name("Barn \xF0\x9F\x90\x84");
    Veltrix::showIconAd(100, 200, 50, 40);
    Veltrix::setFirebaseEvent("Below60");
    Analytics::Set_Current_Screen("name", "class");
    Analytics::Log_Event("event");
}

JNIEXPORT jstring JNICALL Java_LibraryTest_askEverything(JNIEnv* env, jclass)
{
    std::ostringstream answers;
    // The first five answers run together without spaces; the banner height, the scale and the
    // length of the level text follow, parted by spaces. The Java side has to compare against this
    // exact layout.
    answers << Is_Online() << BridgeClass::Get_Consent() << Veltrix::isInterstitalADLoaded()
            << Veltrix::isOverlayADLoaded() << Veltrix::isIconADLoaded() << ' ' << Veltrix::getBannerHeight() << ' '
            << BridgeClass::scaleMyView() << ' ' << BridgeClass::Show_Level_No(3).size();
    return env->NewStringUTF(answers.str().c_str());
}

// All in one native frame, where the machine's checks would see references pile up.
JNIEXPORT jboolean JNICALL Java_LibraryTest_surviveMissingMethods(JNIEnv* env, jclass, jint times)
{
    bool fine = true;
    for (int i = 0; i < times; ++i) {
        // A missing class, a missing method and a method that throws are each tried in every
        // round.
        Java_Class{"com/plimbury/Absent"}.Tell("vibrate", {1});
        Host_Activity.Tell("absent", {std::string("text")});
        Host_Activity.Tell("throwing");
        // Once false, fine stays false. The exception check matters because most JNI calls are not
        // allowed while a Java exception is pending.
        fine = fine && Host_Activity.Ask("absent").empty() && !BridgeClass::Show_Level_No(0).empty() &&
               !env->ExceptionCheck();
    }
    return fine;
}

JNIEXPORT jint JNICALL Java_LibraryTest_listen(JNIEnv*, jclass, jboolean on)
{
    // Rewards lives as long as the library, so the pointer handed over stays valid. Removing the
    // listener does not reset Heard, and the return value covers everything heard so far.
    if (on)
        Veltrix::setVeltrixRewardListener(&Rewards);
    else
        Veltrix::removeVeltrixRewardListener();
    return Rewards.Heard;
}

} // extern "C"
