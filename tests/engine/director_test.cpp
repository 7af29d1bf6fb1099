/*
 * Drives the stage by frames and touches and checks scene changes, frame timing, the release of
 * pictures and the way touches find their target. Walkers with a steady speed serve as clocks:
 * their position tells how long their scene has run. A Witness layer records the touches that
 * buttons and lists let through.
 */
#include "support/Stage.h"

namespace engine {
namespace {

// Notes the touches that reach it.
struct Witness : Layer {
    std::string heard;

    // Sharing the touch still brings this layer its later moves and its end.
    Claim touchBegan(const Touch&) override
    {
        heard += 'b';
        return Claim::Share;
    }
    void touchMoved(const Touch& touch) override { heard += 'm' + std::to_string(static_cast<int>(touch.position.x)); }
    void touchEnded(const Touch&) override { heard += 'e'; }
};

using Scenes = Stage;

TEST_F(Scenes, BothRunDuringAFadeAndACoveredOneKeepsTheTimeItHadLeft)
{
    Scene* const hub = &scene();
    Sprite* walker = hub->addSprite();
    // The walker covers 100 units a second, so its x shows the seconds for which the hub ran.
    walker->run(moveBy(3, {300, 0}));
    stage->input().setEnabled(false);
    stage->pushScene(sceneOf<Witness>(), Transition{1});
    EXPECT_EQ(&scene(), hub) << "a change waits for the end of the frame";
    stage->changeScenes();
    const auto& room = static_cast<Witness&>(*scene().children().front());

    tap({});
    wait(5);
    // Of the 5 seconds the hub ran only during the fade of 1 second, and the first tap fell while
    // input was off.
    EXPECT_THAT(walker->position(), IsAt(Vec2{100, 0}));
    EXPECT_EQ(room.heard, "");
    tap({});
    EXPECT_EQ(room.heard, "be") << "the fade's end switches input on";

    stage->popScene();
    frames(1);
    wait(1);
    // Uncovered again, the walker goes on from 100 with the 2 seconds it had left.
    EXPECT_THAT(walker->position(), IsAt(Vec2{200, 0}));
}

TEST_F(Scenes, ALongFrameIsClampedAndAStoppedLoopStandsStill)
{
    Sprite* walker = scene().addSprite();
    walker->run(moveBy(10, {1000, 0}));
    stage->advance(5);
    stage->stopFrames();
    wait(1);
    // The frame of 5 seconds counted as 0.1 s, which is 10 units at this speed, and the wait after
    // stopFrames added nothing.
    EXPECT_THAT(walker->position(), IsAt(Vec2{10, 0}));
}

TEST_F(Scenes, PicturesThatNoSceneUsesAreReleasedAfterAChange)
{
    scene().addSprite("box.png");
    scene().addSprite("big.png");
    // Weak pointers show whether a picture is still held without holding it themselves.
    const std::weak_ptr<const Picture> dropped = assets().picture("box.png"), kept = assets().picture("big.png");
    auto next = std::make_unique<Scene>();
    next->addSprite("big.png");
    stage->replaceScene(std::move(next));
    frames(1);
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(kept.expired());
}

struct Touches : Stage {
    MenuItem* addItem(Node& parent, Vec2 at, char name)
    {
        return parent.add<MenuItem>({.at = at}, "box.png", [this, name](Button&) { pressed += name; });
    }

    // Added before the items, so it lies beneath them and hears only what they leave.
    Witness* beneath = scene().add<Witness>();
    std::string pressed;
};

TEST_F(Touches, TheTopmostShownButtonKeepsItsTouch)
{
    MenuItem *low = addItem(scene(), {100, 100}, 'l'), *high = addItem(scene(), {100, 100}, 'h');
    tap({100, 100});
    high->hide();
    tap({100, 100});
    // This touch starts on the low button and ends off it, so it presses nothing, yet the layer
    // beneath does not get it either.
    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Ended, {400, 100});
    EXPECT_EQ(pressed, "hl");
    EXPECT_EQ(beneath->heard, "");

    // A button scaled to nothing covers no point, so the touch falls through.
    low->setScale(0);
    tap({100, 100});
    EXPECT_EQ(beneath->heard, "be");
}

TEST_F(Touches, MovesMergeToOneForEachFingerAndFrame)
{
    for (const int finger : {0, 1})
        stage->input().postTouch(TouchPhase::Began, {finger, {}});
    for (int x = 1; x <= 6; ++x)
        stage->input().postTouch(TouchPhase::Moved, {x % 2, {x, 0}});
    touch(TouchPhase::Ended, {});
    // Finger 1 moved to 1, 3 and 5, finger 0 to 2, 4 and 6. Only the last place of each is told,
    // and before the end of the touch.
    EXPECT_EQ(beneath->heard, "bbm5m6e");
}

TEST_F(Touches, ADragScrollsCancelsTheButtonAndSpringsBackAtTheEnd)
{
    auto* list = scene().add<ScrollView>({}, Size{1136, 640}, 1704.0f);
    const MenuItem* item = addItem(list->content(), {900, 300}, 'x');
    touch(TouchPhase::Began, {900, 300});
    for (int x = 860; x >= 500; x -= 40)
        touch(TouchPhase::Moved, {x, 300});
    touch(TouchPhase::Ended, {500, 300});
    EXPECT_EQ(pressed, "");
    wait(3);
    // The content is 1704 wide in a window of 1136, so it can scroll by 568 at most; the drag
    // alone covers 400.
    EXPECT_THAT(item->positionIn(scene()), IsAt(Vec2{900 - 568, 300})) << "inertia carries it to the far end";

    touch(TouchPhase::Began, {332, 300});
    touch(TouchPhase::Moved, {336, 302});
    touch(TouchPhase::Ended, {336, 302});
    EXPECT_EQ(pressed, "x") << "a wobble is still a tap";
}

TEST_F(Touches, AnUprightListIsSeenAndPressedOnlyInsideItsWindow)
{
    auto* list = scene().add<ScrollView>({.at = {100, 100}}, Size{200, 200}, 500.0f, ScrollView::Axis::Upright);
    list->setClipping(true);
    addItem(list->content(), {100, 215}, 'a');
    addItem(list->content(), {100, 450}, 'b');
    // The button's picture spans 290 to 340 and the window ends at 300, which leaves 10 of 50
    // units, or 0.2 of the picture.
    ASSERT_THAT(drawnBoxes(), Contains(IsBox(Rect{150, 290, 100, 10})));
    EXPECT_THAT(drawn().front().region, IsBox(Rect{0, 0, 1, 0.2f})) << "the picture is cut, not squeezed";
    // The first two taps would hit a and b but lie above the window; the third hits the visible
    // strip of a.
    tap({200, 320});
    tap({200, 550});
    tap({200, 295});
    EXPECT_EQ(pressed, "a");

    touch(TouchPhase::Began, {200, 295});
    for (int y = 255; y >= 15; y -= 40)
        touch(TouchPhase::Moved, {200, y});
    touch(TouchPhase::Ended, {200, 15});
    wait(3);
    // The content of 500 scrolls by at most 300 in a window of 200, which brings b from 550 down
    // to 250.
    tap({200, 250});
    EXPECT_EQ(pressed, "ab") << "the drag presses nothing, and ends with the top in the window";
}

} // namespace
} // namespace engine
