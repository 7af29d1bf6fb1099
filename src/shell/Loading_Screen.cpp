/*
 * Runs the start-up wait as a set of timers. Two seconds after the scene is built the sounds are
 * preloaded and, on the first entry, Enter_Effect starts two repeating timers. One moves the
 * percentage on, the other polls for the interstitial and, once it is there, speeds the first one
 * up. Progress_Count alone decides when the wait is over; the bar and the label only mirror it.
 */
#include "shell/Loading_Screen.h"

#include "bridge/BridgeClass.h"
#include "bridge/Host.h"
#include "bridge/Veltrix.h"
#include "shell/Effects.h"
#include "shell/MainScreen.h"

namespace plimbury {
namespace {

// clang-format off
constexpr const char* Sound_Effects[] = {
    "Broom_Sfx.mp3", "brushing_teeth.mp3", "Vumb_Stars_1.mp3", "Button_Press.mp3", "Button_Scale.mp3",
    "CCV_Bee_SFX.mp3", "CCV_Cow_walk.mp3", "CCV_CowMilk.mp3", "CCV_Fill_Milk_SFX.mp3", "CCV_Kill_Insect.mp3",
    "Ch_Angry.mp3", "Ch_Ouch.mp3", "Ch_Sad.mp3", "Character_Happy.mp3", "COCOD_Ouch_SFX.mp3", "COCOD_Pain_SFX.mp3",
    "COCOD_plucker.mp3", "COCOD_Roar_SFX.mp3", "COCOD_Vaccume_Sfx.mp3", "Common_Button_Click.mp3",
    "Common_Popup_In.mp3", "Common_Popup_Out.mp3", "Common_Tap_Button.mp3", "Cow_Sound_SFX.mp3",
    "DCV_Bone_Catch_SFX.mp3", "DCV_DropFood_SFX.mp3", "DCV_Eating_SFX.mp3", "DCV_Puppy_Bark_SFX.mp3",
    "DCV_Puppy_Happy1.mp3", "DCV_Puppy_rand_Sound_1.mp3", "DCV_Puppy_rand_Sound_2.mp3", "DCV_PuppyHappy.mp3",
    "DCV_Puppytap_SFX.mp3", "Enable_Home_Btn.mp3", "Geams_Kill.mp3", "HCV_Chiken_SFX.mp3",
    "HCV_Clean_Brush_SFX.mp3", "HCV_Dustbin_SFX.mp3", "HCV_Eating_SFX.mp3", "HCV_Egg_Creck.mp3",
    "HCV_Egg_Drop1.mp3", "HCV_Hen_Running_SFX.mp3", "HCV_WebClean_SFX.mp3", "HCV)Egg_Shell_Remove.mp3",
    "HN_Machine.mp3", "HNYB_Bees_SFX.mp3", "HNYB_Catch_bee.mp3", "HNYB_Clock.mp3", "HNYB_HoneyBEE.mp3",
    "HNYB_kill.mp3", "HNYB_Shower.mp3", "HNYB_Spray.mp3", "HRS_Hammer.mp3", "HRS_WebClean_SFX.mp3", "Item_Put.mp3",
    "LCV_Leaves_Drop_SFX.mp3", "LCV_Lion1_SFX.mp3", "LCV_Lion2_SFX.mp3", "LCV_Saw_wood_SFX.mp3",
    "LCV_Stone_Collect_SFX.mp3", "LCV_Tree_Falling_SFX.mp3", "LCV_Wood_Put_SFX.mp3", "Level_Selection_SFX.mp3",
    "Lion_Sound_SFX.mp3", "OkTap.mp3", "PanelIn.mp3", "PanelOut.mp3", "PCV_Eating_1_SFX.mp3",
    "PCV_Grass_Cutting_SFX.mp3", "PCV_Mud_Jump_SFX.mp3", "PCV_Pig_Expression_SFX.mp3", "PCV_Pig_Sound_SFX.mp3",
    "PCV_PigPut_SFX.mp3", "PCV_Rack_Move_SFX.mp3", "PCV_Shower_SFX.mp3", "PCV_Splate_SFX.mp3",
    "PCV_Sponge_Rub_SFX.mp3", "PCV_Towel_Dust_SFX.mp3", "PCV_Vaccum_SFX.mp3", "Phase_complete.mp3",
    "Play_Btn_SFX.mp3", "Playarea_BG_Music.mp3", "Plucker_2.mp3", "SHCV_FootStep_SFX.mp3",
    "SHCV_Leaf_Drop_SFX.mp3", "SHCV_Sheep_SFX.mp3", "Sheep_Sound_SFX.mp3", "Sparkle _4.mp3", "Sparkle.mp3",
    "Sponge_rubbing.mp3", "Tap_Button.mp3", "tap.mp3", "Tool_Enable_SFX.mp3", "Tool_Exit.mp3", "tool_particle.mp3",
    "Trash_Object.mp3", "tube.mp3", "Wrong_tap.mp3", "ZCCV1_Cap_Open_SFX.mp3", "ZCCV1_Drayer_SFX.mp3",
    "ZCCV1_GreenLiquid_Pour_SFX.mp3", "ZCCV1_Tap_Water_SFX.mp3", "ZLCV_Cream_squeez_SFX.mp3", "ZLCV_Place_SFX.mp3",
    "ZLCV_Pluck_Wood_SFX.mp3", "ZLCV_Shampoo_Drop_SFX.mp3",
};
// clang-format on

} // namespace

Loading_Screen::Loading_Screen()
{
    audio::stopEffects();
    BridgeClass::Hide_Icon_Ad();

    // This class is a plain Layer and not a Screen, so it has no scale of its own and the artwork
    // goes under a layer that does.
    Root_Layer = add<Layer>({.scale = Game.Max_Scale()});
    Root_Layer->addSprite("LD_Door_Open1.png", {.at = Screen_Centre});
    Root_Layer->addSprite("LD_Door_Open2.png", {.at = Screen_Centre});
    Loading_Board =
        Root_Layer->addSprite("LD_Loading_Bord.png", {.at = {568, 670 + Game.Max_Gap_HEIGHT}, .anchor = Vec2{0.5, 1}});
    Loading_Board->run(Swing(1, -5, 5));

    Sprite* Bar_Back =
        Root_Layer->addSprite("LD_Progressbar_Back.png", {.at = {568, 200}, .scale = Item_Scale, .hidden = true});
    Bar_Fill =
        Bar_Back->add<ProgressBar>({.at = Bar_Back->middle()}, "LD_Progressbar_Fill.png", Vec2{0, 1}, Vec2{1, 0});
    Sprite* Loading_Caption = Loading_Board->addSprite({}, {.at = {185.5, 146}});
    Percent_Label = Loading_Board->add<Label>({.at = {185.5, 70}}, "0%", "IMPACT.TTF", 60.0f);

    // The flag lives in Game and outlasts this scene, so a Loading_Screen built later does not
    // start the count again.
    if (!Game.First_Time_Enter) {
        Game.First_Time_Enter = true;
        Frame_Animation_WO_SOUND(Loading_Caption, 0, 1, 4, "LD_Loading_Text_", endless, 0.18f);
        schedule(&Loading_Screen::Enter_Effect, 2);
    }
    schedule(&Loading_Screen::Preload_Sound, 2);
}

void Loading_Screen::Enter_Effect()
{
    scheduleEvery(&Loading_Screen::progress_done, 0.6f);
    scheduleEvery(&Loading_Screen::AdLoad, 1);
}

// One step of the count. The step to 100 still returns early and the next one leaves, so the wait
// is 101 steps: about 60.6 s at the slow pace of 0.6 s.
void Loading_Screen::progress_done()
{
    // The count stands still while consent is missing and the device is online. Offline it goes on
    // without consent, so a player with no connection is not held here.
    if (!BridgeClass::Get_Consent() && Is_Online())
        return;

    Percent_Label->setText(std::to_string(++Progress_Count) + "%");
    Bar_Fill->setPercent(Bar_Fill->percent() + 1);
    if (Progress_Count <= 100)
        return;

    // Both timers are stopped before the scene is replaced, so no further step can ask for a
    // second replacement.
    unschedule(&Loading_Screen::progress_done);
    unschedule(&Loading_Screen::AdLoad);
    Loading_Board->hide();
    // The event is picked by whether an interstitial turned up, not by a clock.
    Veltrix::setFirebaseEvent(Ad_Ready ? "Below60" : "Above60");
    director().replaceScene(MainScreen::createScene());
}

// Polled once a second until an interstitial is loaded, then stops itself. If that happens at step
// 16, the 85 steps left take about 4 s at the new pace instead of 51 s.
void Loading_Screen::AdLoad()
{
    if (!Veltrix::isInterstitalADLoaded())
        return;
    Ad_Ready = true;
    unschedule(&Loading_Screen::AdLoad);
    scheduleEvery(&Loading_Screen::progress_done, 0.05f);
}

void Loading_Screen::Preload_Sound()
{
    // Only the first series runs to 6; the other three stop at 3, which makes 6 + 3 * 3 = 15
    // numbered files before the fixed list.
    for (int number = 1; number <= 6; ++number) {
        audio::preload(Numbered("Appriciation_", number, ".mp3"));
        if (number <= 3)
            for (const char* series : {"Ch_Ex_", "Zorq_Happy_SFX_", "ToolDone_SFX_"})
                audio::preload(Numbered(series, number, ".mp3"));
    }
    for (const char* file : Sound_Effects)
        audio::preload(file);
}

} // namespace plimbury
