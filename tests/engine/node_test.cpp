/*
 * Builds small node trees, lets a set number of frames pass and compares the boxes, quads, timers
 * and particles that result. Nodes is just another name for the support Stage: scene() holds the
 * tree, wait() and frames() move its clock on, and drawn() or drawnBoxes() tells what the tree
 * draws at that moment. The expected figures rest on 60 frames a second and on box.png measuring
 * 100 by 50.
 */
#include "support/Stage.h"

namespace engine {
namespace {

using Nodes = Stage;

// The anchor is the point that stays put. By default it is the middle, so a box at {200, 100}
// begins at {150, 75}. With the corner as anchor, mirroring makes the box reach from 200 back to
// 100, and a turn of 90 swings its width from y 100 down to 0.
TEST_F(Nodes, ABoxFollowsAnchorScaleMirrorAndRotationButNotVisibility)
{
    const std::pair<Placement, Rect> cases[] = {
        {{.at = {200, 100}}, {150, 75, 100, 50}},
        {{.at = {200, 100}, .scale = 2, .hidden = true}, {100, 50, 200, 100}},
        {{.at = {200, 100}, .scale = {-1, 1}, .anchor = Vec2{0, 0}}, {100, 100, 100, 50}},
        {{.at = {200, 100}, .anchor = Vec2{0, 0}, .rotation = 90}, {200, 0, 50, 100}},
    };
    for (const auto& [placement, box] : cases)
        EXPECT_THAT(scene().addSprite("box.png", placement)->box(), IsBox(box));

    // Boxes that share no more than a corner still meet; a gap of 0.01 parts them.
    EXPECT_TRUE((Rect{0, 0, 10, 10}.meets({10, 10, 5, 5})));
    EXPECT_FALSE((Rect{0, 0, 10, 10}.meets({10.01f, 0, 5, 5})));
}

TEST_F(Nodes, ChildrenStartAtThePicturesCornerAndALayerScalesAboutItsCentre)
{
    auto* layer = scene().add<Layer>({.scale = 0.5f});
    Sprite* child = layer->addSprite("box.png", {.at = {668, 320}})->addSprite({}, {.at = {10, 5}});
    // 668 - 50 + 10 and 320 - 25 + 5 give {628, 300}. Halving the distance to the layer's centre,
    // {568, 320}, then gives {598, 310} in the scene.
    EXPECT_THAT(child->positionIn(*layer), IsAt(Vec2{628, 300}));
    EXPECT_THAT(child->positionIn(scene()), IsAt(Vec2{598, 310}));
    EXPECT_EQ(child->size(), Size());

    child->setPicture("big.png");
    EXPECT_EQ(child->size(), Size(200, 200));
    // A scale of 0 cannot be inverted, so even the child's own place in the world must not map
    // into its box.
    child->setScale(0);
    EXPECT_FALSE(child->localBox().contains(child->fromWorld({598, 310})));
}

TEST_F(Nodes, DrawOrderIsByZThenByArrivalAndOpacityStaysWithItsNode)
{
    Sprite* parent = scene().addSprite("box.png", {.at = {300, 300}, .opacity = 51});
    Sprite* first = parent->addSprite("box.png", {.opacity = 102});
    parent->addSprite("box.png");
    parent->addSprite("box.png", {.z = -1, .opacity = 153});
    parent->addSprite("box.png", {.hidden = true})->addSprite("box.png");

    const auto alpha = [](float value) { return Field(&Quad::alpha, FloatEq(value)); };
    // Opacities 51, 102 and 153 of 255 draw as 0.2, 0.4 and 0.6. The child at z -1 comes before
    // its parent, and the hidden child keeps its own child from being drawn.
    EXPECT_THAT(drawn(), ElementsAre(alpha(0.6f), alpha(0.2f), alpha(0.4f), alpha(1)));
    // Setting z counts as a new arrival even when the value stays 0, so the node goes last among
    // its equals.
    first->setZ(0);
    EXPECT_THAT(drawn(), ElementsAre(alpha(0.6f), alpha(0.2f), alpha(1), alpha(0.4f)));
}

TEST_F(Nodes, ABarGrowsFromItsMidpointAndStopsAtFull)
{
    auto* bar = scene().add<ProgressBar>({.at = {50, 25}}, "box.png", Vec2{1, 0}, Vec2{1, 0});
    bar->setPercent(25);
    EXPECT_THAT(drawnBoxes(), ElementsAre(IsBox(Rect{75, 0, 25, 50})));
    bar->run(progressTo(0.1f, 140));
    wait(0.2f);
    EXPECT_EQ(bar->percent(), 100);
}

TEST_F(Nodes, BadAssetsAreNamedOnceAndTheGameGoesOn)
{
    files->contents["broken.plist"] = "<plist><dict><key>pic";
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(scene().addSprite("absent.png")->size(), Size());
        EXPECT_FALSE(scene().add<ParticleSystem>({}, "broken.plist")->isActive());
        audio::stop(audio::play("absent.mp3"));
    }
    frames(2);
    EXPECT_THAT(drawn(), IsEmpty());
    EXPECT_THAT(log->badAssets, ElementsAre("absent.png", "broken.plist", "absent.mp3"));
}

struct Counter : Node {
    int ticks = 0, echoes = 0;
    void tick() { ++ticks; }
    void echo()
    {
        ++echoes;
        schedule(&Counter::echo, 0);
    }
};

TEST_F(Nodes, SchedulingAgainReplacesThePendingCall)
{
    auto* counter = scene().add<Counter>();
    counter->schedule(&Counter::tick, 0.5f);
    wait(0.4f);
    counter->schedule(&Counter::tick, 0.5f);
    // Half a second is 30 frames from the second call; the 24 frames that passed before it no
    // longer count.
    frames(29);
    EXPECT_TRUE(counter->ticks == 0 && counter->isScheduled(&Counter::tick));
    frames(1);
    EXPECT_TRUE(counter->ticks == 1 && !counter->isScheduled(&Counter::tick));

    counter->scheduleEvery(&Counter::tick, 0.07f);
    counter->echo();
    wait(7);
    // 7 / 0.07 makes 100 ticks, plus the single one above. As 0.07 is 4.2 frames, a timer that
    // dropped the remainder at each tick would fall behind. The echoes are 420 frames plus the
    // direct call.
    EXPECT_EQ(counter->ticks, 101) << "a repeating call does not drift";
    EXPECT_EQ(counter->echoes, 421) << "a call that schedules itself runs once a frame";
    counter->unschedule(&Counter::tick);
    wait(1);
    EXPECT_EQ(counter->ticks, 101);
}

TEST_F(Nodes, ParticlesOutliveTheirEmissionAndFollowOnlyAGroupedEmitter)
{
    files->contents["puff.plist"] = R"(<plist><dict><key>pictures</key><string>big.png</string>
        <key>rate</key><real>60</real><key>life</key><real>1</real><key>fade</key><string>0 0</string></dict></plist>)";
    auto* puff = scene().add<ParticleSystem>({.at = {100, 100}}, "puff.plist");
    wait(0.5f);
    puff->stop();
    puff->setPosition({400, 100});
    wait(0.25f);
    EXPECT_THAT(drawnBoxes(), AllOf(SizeIs(30), Each(IsBox(Rect{90, 90, 20, 20}))));
    puff->setGrouped(true);
    EXPECT_THAT(drawnBoxes(), Each(IsBox(Rect{390, 90, 20, 20})));
    // 0.25 + 0.8 seconds since the last emission is more than the life of 1, so even the youngest
    // particle is gone.
    wait(0.8f);
    EXPECT_EQ(puff->particleCount(), 0u);

    puff->restart();
    frames(2);
    EXPECT_TRUE(puff->isActive() && puff->particleCount() > 0);
}

} // namespace
} // namespace engine
