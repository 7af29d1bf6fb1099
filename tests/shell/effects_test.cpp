/*
 * Checks the shared effects by running the game's clock and looking at the nodes they leave: hand
 * hints, particle bursts, frame animations and wobbles. The fixture adds an empty layer to the
 * current screen, so the children of that layer are just what the effects under test put there.
 * Most checks look shortly before and after a moment of change.
 */
#include "support/Playing.h"

namespace plimbury::drive {
namespace {

struct Effects : Test {
    Test_Player player{{.Host = {.interstitialLoaded = false}}};
    Node* stage = player.Screen().add<Layer>();
};

TEST_F(Effects, A_Drag_Hint_Glides_Fades_Rests_And_Starts_Again)
{
    auto* hints = stage->add<Hand_Indication>();
    const Node* hand = player.Find("Hand_indication.png");
    hints->OneWayMove({100, 100}, {300, 100});
    // The waits add up, so the looks come at 1, 2.25, 5.25 and 8.5 s: halfway along, half faded at
    // the end, resting unseen at the start, and halfway along again.
    for (const auto& [wait, x, opacity] :
         {std::tuple{1.0f, 200, 255}, {1.25f, 300, 127}, {3.0f, 100, 0}, {3.25f, 200, 255}}) {
        player.Wait(wait);
        EXPECT_THAT(hand->position(), IsAt(Vec2{x, 100}));
        EXPECT_NEAR(hand->opacity(), opacity, 1);
    }
    hints->HideHand();
    // Being invisible is not enough; a hand that is still busy would fade in again.
    EXPECT_TRUE(hand->opacity() == 0 && !hand->isBusy());
}

TEST_F(Effects, Counted_Hints_Last_Their_Time_And_Then_Leave)
{
    const Vec2 a{100, 100}, b{300, 100};
    // The number beside each call is the second by which its hint has to be gone.
    const std::pair<std::function<void(Hand_Indication&)>, float> cases[] = {
        {[=](auto& hints) { hints.TowWayMove(a, b, 0, 0.5f, 1, 2); }, 4.5f},
        {[=](auto& hints) { hints.TwoMove(a, b, a, 0, 0, 1, 1); }, 2.5f},
        {[=](auto& hints) { hints.FourMove(a, b, a, b, 0, 0, 1, 1); }, 5.4f},
        {[=](auto& hints) { hints.SixMove(a, b, a, b, a, b, 0, 0, 1, 1); }, 4.9f},
        {[=](auto& hints) { hints.TapEffect(a, 0, 1, 3); }, 1.8f},
        {[=](auto& hints) { hints.Blink(a, 0, 0, 1, 2); }, 2},
        {[=](auto& hints) { hints.Round1Indi1(a, 0, 1, 2); }, 1.7f},
        {[=](auto& hints) { hints.Round1Indi2(a, 0, 1); }, 0.9f},
        {[=](auto& hints) { hints.Arrow1Indi(a, 0.2f, 1, 0, 2, true); }, 1},
    };
    for (const auto& [start, seconds] : cases) {
        auto* hints = stage->add<Hand_Indication>();
        const auto isSeen = [](const auto& mark) {
            // A mark also counts as unseen when it stands at x 1000 or beyond.
            return mark->isVisible() && mark->opacity() > 0 && mark->position().x < 1000;
        };
        start(*hints);
        // Looks 0.1 s before the end, when something must still show, and then 0.02 s after it,
        // when nothing may.
        player.Wait(seconds - 0.1f);
        EXPECT_TRUE(std::ranges::any_of(hints->children(), isSeen)) << seconds;
        player.Wait(0.12f);
        EXPECT_FALSE(std::ranges::any_of(hints->children(), isSeen)) << seconds;
    }
}

TEST_F(Effects, Bursts_Sound_After_Their_Delay_And_Clear_Up_After_Themselves)
{
    for (const bool phase : {false, true}) {
        // The delay is 0.5 s for the tool burst and 1 s for the phase burst. With the cheer at 1.5
        // s this fixes the order of the three sounds; the bursts without sound add none.
        Particle(stage, {}, phase ? 1 : 0.5f, phase, 0);
        Particle_WO_SFX(stage, {}, 0, phase, 0);
    }
    FadeRound_Transition(stage, 1);
    const Node* lasting = Particle_Use(stage, "Common_Tool_End_Particle.plist", 1.5f, {}, 0, Particle_Sound::Cheer);
    player.Wait(15);
    EXPECT_THAT(player.Texts("sound"), ElementsAre("tool_particle.mp3", "Phase_complete.mp3", "cheer sound.ogg"));
    EXPECT_NEAR(player.Time_Of("sound", "Phase"), 1, 0.02);
    // After 15 s the other effects have removed their nodes, and only the one returned by
    // Particle_Use remains.
    EXPECT_THAT(stage->children(), ElementsAre(Pointer(lasting)));
}

TEST_F(Effects, Frames_Skip_Missing_Numbers_And_Wobbles_End_At_The_Nodes_Own_Scale)
{
    // The negative x mirrors the sprite. The wobble has to end at -0.4 again, as a plain 0.4 would
    // turn the picture round.
    Sprite *forwards = stage->addSprite({}, {.scale = {-0.4, 0.4}}), *backwards = stage->addSprite({}, {.scale = 0.7f});
    Frame_Animation_WO_SOUND(forwards, 0, 0, 9, "LD_Loading_Text_", 1, 0.5f);
    Reverse_Frame_Animation(backwards, 0, 0, 9, "LD_Loading_Text_", 1, 0.5f);
    Jelly_effect(forwards, 0, 1);
    Scale_In_out(backwards, 0, 2);
    player.Wait(0.75f);
    // Missing numbers between 0 and 9 take up no time: after 0.75 s the forward run is already at
    // 2 and the backward run, which begins at the high end, at 3.
    EXPECT_EQ(forwards->pictureName(), "LD_Loading_Text_2.png");
    EXPECT_EQ(backwards->pictureName(), "LD_Loading_Text_3.png");
    player.Wait(2.3f);
    EXPECT_EQ(forwards->scale(), Vec2(-0.4, 0.4));
    EXPECT_EQ(backwards->scale(), Vec2(0.7, 0.7));
    EXPECT_EQ(forwards->pictureName(), "LD_Loading_Text_4.png");
}

} // namespace
} // namespace plimbury::drive
