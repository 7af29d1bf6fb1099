/*
 * Plays the horse level through its four views: boards and spiders, hanging things up, screws, and
 * dressing the horse. The fixture's player is brought to a step, then items are set down just
 * inside and just outside their targets to pin the tolerances. Other tests let the solver take
 * turns until a condition holds and then look at the scene, the sounds or the time. Positions
 * given for an item are those of its middle, so a lift has to be taken off wherever the finger
 * holds it lower down.
 */
#include "levels/horse/Horse_View_1.h"
#include "levels/horse/Horse_View_2.h"
#include "levels/horse/Horse_View_3.h"
#include "levels/horse/Horse_View_4.h"
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

struct Horse_Stable : Test {
    // Carries an item, whose middle is `lift` above the finger, to `middle`; returns whether it stayed there.
    bool Stays(const Node* item, Vec2 middle, float lift = 0)
    {
        // An assertion that returns is not possible in a function with a result, so a failed pick
        // is only recorded and the rest still runs.
        EXPECT_TRUE(player.Pick(item));
        player.Slide_To(middle - Vec2{0, lift});
        player.Up();
        // Long enough for a refused item to fly back, so that the tag is read when the matter is
        // settled.
        player.Wait(0.6f);
        return item->tag() == Tag_Done;
    }
    bool Play_Until(const std::function<bool()>& done)
    {
        // Lets the solver play one turn after another until the condition holds, and gives false
        // if it does not within the limit of 60.
        return player.Follow([this] { Take_A_Turn(player); }, done, 60);
    }

    Test_Player player{{.Level = 2}};
};

TEST_F(Horse_Stable, The_Boards_Fall_Off_And_The_Spiders_Fill_The_Bar_In_Thirds)
{
    ASSERT_TRUE(player.Reach_Step("Horse_View_1", Horse_View_1::Spiders));
    EXPECT_NEAR(player.Time_Of("step"), 3.2, 0.05);
    EXPECT_EQ(player.Find_Shown("HRS_SetPart_?.png"), nullptr);

    const Node* spider = player.Find("HRS_Spider_1.png");
    ASSERT_TRUE(Play_Until([&] { return spider->tag() == Tag_Done; }));
    player.Wait(0.2f);
    // One spider of three is done, so the bar stands at a third while the second spider is still
    // fully visible.
    EXPECT_NEAR(player.Bar_Percent(), 100.0 / 3, 0.01);
    EXPECT_EQ(player.Find("HRS_Spider_2.png")->opacity(), 255);
    EXPECT_TRUE(player.Find("BT_SETTING.png")->isVisible());
}

TEST_F(Horse_Stable, A_Tool_Whose_Finger_Was_Lost_Is_Let_Go_By_The_Next_Touch)
{
    ASSERT_TRUE(player.Reach_Step("Horse_View_1", Horse_View_1::Spiders));
    ASSERT_TRUE(player.Pick(player.Find("LCV_Dust_Cleanr_Use.png")));
    player.Tap(player.Find("BT_SETTING.png")); // the same finger, which was never lifted
    // If the duster were no longer held, the next line would pass without testing anything.
    ASSERT_TRUE(player.View()->Is_Holding());
    EXPECT_TRUE(player.Reach_Step("Horse_View_1", Horse_View_1::Dirt));
}

TEST_F(Horse_Stable, The_Hammer_Waits_For_Its_Tap_And_Never_Takes_A_Board_Twice)
{
    ASSERT_TRUE(player.Reach_Step("Horse_View_1", Horse_View_1::Hammer));
    const Node* icon = player.Find("HRS_HammerTool.png");
    // Dropped near the board, the hammer moves to its own place at (950, 468) and waits there in
    // silence. Its icon cannot be picked up in the meantime.
    player.Carry(icon, {900, 420});
    player.Wait(1);
    EXPECT_EQ(player.Tool()->position(), Vec2(950, 468));
    EXPECT_FALSE(player.Pick(icon));
    EXPECT_EQ(player.Count("sound", "HRS_Hammer"), 0u);

    // Of 25 quick taps only three may strike, so taps during a blow are neither counted nor saved
    // up.
    for (int frame = 0; frame < 25; ++frame)
        player.Tap(Vec2{930, 490});
    player.Wait(0.5f);
    EXPECT_EQ(player.Count("sound", "HRS_Hammer"), 3u);
    EXPECT_NE(player.Find_Shown("HRS_FixPart_3.png"), nullptr);

    // The board here is already fixed, so this time the hammer does not stay: it is hidden and its
    // icon is free again.
    player.Carry(icon, {900, 420});
    player.Wait(0.3f);
    EXPECT_FALSE(player.Tool()->isVisible());
    EXPECT_EQ(player.Find_Untouched("HRS_HammerTool.png"), icon);
}

TEST_F(Horse_Stable, The_Hammer_Cannot_Be_Carried_Into_The_Window_Step)
{
    ASSERT_TRUE(player.Reach_Step("Horse_View_1", Horse_View_1::Hammer));
    ASSERT_TRUE(player.Finish_This_Step());
    EXPECT_NE(player.Find("HRS_House_Front.png"), nullptr);
    EXPECT_EQ(player.Find_Shown("HRS_FixPart_?.png"), nullptr);

    player.Wait(0.3f);
    const Node* hammer = player.Find_Untouched("HRS_HammerTool.png");
    ASSERT_NE(hammer, nullptr);
    // The icon is still there and untagged, so only the change of step can be what refuses it.
    EXPECT_FALSE(player.Pick(hammer));
}

TEST_F(Horse_Stable, A_Thing_Hangs_Only_On_Its_Own_Peg)
{
    ASSERT_TRUE(player.Reach_Step("Horse_View_2", Horse_View_2::Hanging));
    const Node *thumb = player.Find("HRS_Thumb2_2.png"), *lantern = player.Find("HRS_SetPart2_2.png");
    // The lantern is hidden until it is hung, but its box already tells where it belongs.
    const Vec2 place = Box_Of(lantern).centre();

    EXPECT_FALSE(Stays(thumb, Box_Of(player.Find("HRS_Shadow2_1.png")).centre()));
    EXPECT_FALSE(Stays(thumb, place + Vec2{51, 0}));
    EXPECT_FALSE(lantern->isVisible());
    // An offset of 49 both ways is about 69 in a straight line and is still accepted, while 51
    // along one axis is not. The limit of 50 holds for each axis by itself.
    EXPECT_TRUE(Stays(thumb, place + Vec2{49, -49}));
    EXPECT_TRUE(lantern->isVisible() && lantern->colour() == white);
    EXPECT_FALSE(player.Find("HRS_Shadow2_2.png")->isVisible());
}

TEST_F(Horse_Stable, Any_Screw_Fits_Any_Empty_Hole_And_The_First_Hole_Is_The_Widest)
{
    ASSERT_TRUE(player.Reach_Step("Horse_View_3", Horse_View_3::Screws));
    const std::vector<const Node*> all = player.All("HRS_Screw_1.png"); // hole, screw, hole, screw...
    constexpr float Lift = 30;

    // This hole takes a screw 19 off its middle but not 21. Once filled it refuses the next screw
    // even dead centre, while the first hole, at 288, accepts one that is 49 off.
    EXPECT_FALSE(Stays(all[1], {566 + 21, 158}, Lift));
    EXPECT_TRUE(Stays(all[1], {566 + 19, 158}, Lift));
    EXPECT_EQ(all[4]->opacity(), 255);
    EXPECT_FALSE(Stays(all[3], {566, 158}, Lift));
    EXPECT_TRUE(Stays(all[3], {288 + 49, 172}, Lift));
}

TEST_F(Horse_Stable, Tack_Goes_On_Only_Within_Twenty_Of_Its_Guide)
{
    ASSERT_TRUE(player.Reach_Step("Horse_View_4", Horse_View_4::Dressing));
    player.Wait(0.6f);
    const Node* cloth = player.All("HRS4_Thumb_1.png").at(1); // the guide comes first
    constexpr Vec2 Guide{510, 286};
    constexpr float Lift = 50;

    EXPECT_FALSE(Stays(cloth, Guide + Vec2{21, 0}, Lift));
    EXPECT_FALSE(Stays(cloth, Guide - Vec2{0, 21}, Lift));
    EXPECT_EQ(player.Animal("Horse")->slotAlpha("Cottton_Saddle"), 0);
    // Being 19 off both ways is about 27 in a straight line, so here too each axis is measured by
    // itself, against 20.
    EXPECT_TRUE(Stays(cloth, Guide + Vec2{-19, 19}, Lift));
    EXPECT_EQ(player.Animal("Horse")->slotAlpha("Cottton_Saddle"), 1);
    EXPECT_EQ(player.Animal("Horse")->slotAlpha("Saddle"), 0);
}

TEST_F(Horse_Stable, The_Horse_Has_Every_Clip_And_Shows_All_Its_Tack_In_Its_Setup_Pose)
{
    // A skeleton made outside the game shows its setup pose with all the tack on, so the bare
    // horse in the level is the view's doing.
    Skeleton horse("Horse");
    for (const char* slot : {"Cottton_Saddle", "Saddle", "Bridle_Front", "Bridle_Back", "Back_Left", "Front_Left",
                             "Back_Right", "Front_Right"})
        EXPECT_EQ(horse.slotAlpha(slot), 1) << slot;
    for (const char* clip : {"Normal", "Happy", "Walking"})
        EXPECT_GT(horse.play(clip), 0.1f) << clip;
}

TEST_F(Horse_Stable, The_Horse_Wears_What_Was_Put_On_And_Keeps_Trotting_To_The_End)
{
    ASSERT_TRUE(player.Reach_Step("Horse_View_4", Horse_View_4::Dressing));
    const Skeleton* horse = player.Animal("Horse");
    // One piece of tack fills both bridle slots, front and back, and leaves the slots of the
    // pieces still to come empty.
    ASSERT_TRUE(Play_Until([&] { return horse->slotAlpha("Bridle_Front") == 1; }));
    EXPECT_EQ(horse->slotAlpha("Bridle_Back"), 1);
    EXPECT_EQ(horse->slotAlpha("Back_Left"), 0);
    EXPECT_EQ(horse->clipName(), "Happy");

    ASSERT_TRUE(Play_Until([&] { return horse->slotAlpha("Back_Right") == 1; }));
    const double sixthAt = player.Seconds();
    ASSERT_TRUE(Play_Until([&] { return horse->slotAlpha("Front_Right") == 1; }));
    const double seventhAt = player.Seconds();
    // A precondition of the test: the seventh piece must go on while the clip started by the sixth
    // still plays. Only then does the wait below show that the end of the older clip does not stop
    // the trot.
    ASSERT_LT(seventhAt - sixthAt, 1.5) << "the horse must still be rearing";
    player.Wait(3);
    EXPECT_EQ(horse->clipName(), "Walking");

    ASSERT_TRUE(Solve(player));
    // Counted from the last piece of tack, the closing sound is due after 6.8 + 0.2 = 7 seconds,
    // however the clips overlapped.
    EXPECT_NEAR(player.Time_Of("sound", "Phase_complete") - seventhAt, 6.8 + 0.2, 0.1);
}

} // namespace
} // namespace plimbury::drive
