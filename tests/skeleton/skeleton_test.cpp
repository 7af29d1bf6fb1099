/*
 * Tests the playing, queueing, fading and error reports of Skeleton on a tiny rig held in memory.
 * The fixture places the arm at (500, 0), the tests move time on by frames, and the results are
 * read from its box or from the recorded quads.
 */
#include "skeleton/skeleton.h"
#include "support/Stage.h"

namespace engine {
namespace {

// An arm that hangs from (0, 100), with a hand at its end.
constexpr const char* armRig = R"({
    "bones": [{"name": "root", "parent": null, "pivot": [0, 0]}, {"name": "arm", "parent": "root", "pivot": [0, 100]}],
    "slots": [{"name": "Hand", "bone": "arm", "setup": "open", "attachments": {
        "open": {"region": "r", "box": [-10, 0, 20, 20]}, "fist": {"region": "r", "box": [-5, 0, 10, 10]}}}],
    "clips": {
        "Raise": {"length": 1, "timelines": [
            {"target": "arm", "channel": "turn", "keys": [
                {"time": 0, "value": [0, 0], "ease": "linear"}, {"time": 1, "value": [90, 0], "ease": "linear"}]},
            {"target": "Hand", "channel": "show", "keys": [{"time": 0.9, "value": "fist", "ease": "hold"}]}]},
        "Drift": {"length": 2, "timelines": [
            {"target": "root", "channel": "move", "keys": [
                {"time": 0, "value": [0, 0], "ease": "linear"}, {"time": 2, "value": [400, 0], "ease": "in"}]},
            {"target": "Hand", "channel": "alpha", "keys": [{"time": 0, "value": [0.5, 0], "ease": "hold"}]}]}}})";

struct Skeletons : Stage {
    Skeletons()
    {
        // Both files must be in place before the skeleton that loads them is added.
        files->contents["Arm.json"] = armRig;
        files->contents["Arm.atlas"] = R"({"page": "big.png", "size": [200, 200], "regions": {"r": [0, 0, 20, 20]}})";
        arm = scene().add<Skeleton>({.at = {500, 0}}, "Arm");
    }

    Skeleton* arm;
};

TEST_F(Skeletons, AClipThatEndsHoldsItsPoseUntilTheSetupPoseIsAskedFor)
{
    EXPECT_THAT(arm->box(), IsBox(Rect{490, 0, 20, 20}));
    EXPECT_EQ(arm->play("Raise"), 1);
    wait(3);
    arm->clearTrack();
    // Raise turns the hand by 90 degrees about the pivot at (500, 100). The fist hung 90 to 100
    // below it and now lies as far to its left, so x runs from 400 to 410 and y from 95 to 105.
    EXPECT_THAT(arm->box(), IsBox(Rect{400, 95, 10, 10}));
    arm->setToSetupPose();
    EXPECT_THAT(arm->box(), IsBox(Rect{490, 0, 20, 20}));
}

TEST_F(Skeletons, AQueuedClipFollowsAndLoopsAtTheTimeScale)
{
    arm->setTimeScale(2);
    arm->play("Raise");
    arm->queue("Drift", true);
    wait(0.4f);
    EXPECT_EQ(arm->clipName(), "Raise");
    // At double speed 2 s are 4 s of clip time. Raise takes 1 and the first Drift 2, which leaves
    // 1 of the second round's 2 seconds. Easing in turns one half into a quarter, so the root has
    // moved 100 of 400. The open hand is back because Drift does not touch it.
    wait(1.6f);
    EXPECT_EQ(arm->clipName(), "Drift");
    EXPECT_THAT(arm->box(), IsBox(Rect{590, 0, 20, 20})) << "halfway through its second round, eased in";
}

TEST_F(Skeletons, TheGamesSlotAlphaSurvivesClipsAndTheSetupPose)
{
    arm->setSlotAlpha("Hand", 0.5f);
    arm->setOpacity(51);
    arm->setToSetupPose();
    arm->loop("Drift");
    wait(0.5f);
    // The game's 0.5, the clip's 0.5 and the opacity of 51 / 255 = 0.2 multiply to 0.05.
    EXPECT_THAT(drawn(), ElementsAre(Field(&Quad::alpha, FloatEq(0.05f))));
}

TEST_F(Skeletons, UnknownNamesAndBrokenFilesAreReportedOnce)
{
    EXPECT_EQ(arm->loop("Wave"), 0);
    arm->setSlotAlpha("Foot", 0);
    files->contents["Bad.json"] = R"({"bones": [{"name": "a", "parent": "nobody", "pivot": [0, 0]}]})";
    files->contents["Bad.atlas"] = files->contents["Arm.atlas"];
    auto* bad = scene().add<Skeleton>({}, "Bad");
    bad->loop("Wave");
    frames(1);
    EXPECT_THAT(drawn(), SizeIs(1));
    // A broken file gives one report for the file and none for the clip asked of it, and draws
    // nothing.
    EXPECT_THAT(log->badAssets, ElementsAre("Arm.json: clip Wave", "Arm.json: slot Foot", "Bad.json"));
}

} // namespace
} // namespace engine
