/*
 * Runs actions on sprites for a set time and checks where they end, how they add up and how often
 * loops go round. The later tests let closures stop actions and remove nodes while these are being
 * run, which must neither crash nor run what was cancelled.
 */
#include "support/Stage.h"

namespace engine {
namespace {

struct Actions : Stage {
    Sprite* node = scene().addSprite("box.png", {.at = {0.1, 0.7}, .hidden = true});
};

TEST_F(Actions, EachEndsExactlyOnItsTargetWhateverItsEase)
{
    // The durations all lie below the 0.5 s waited. The comparisons are exact, so an action has to
    // set its target at the end rather than arrive there by adding up steps.
    node->run(backOut(moveTo(0.37f, {333.3, -7.7})));
    node->run(elasticOut(scaleTo(0.41f, 0.6f), 0.3f));
    node->run(bounceOut(rotateTo(0.2f, 33.3f)));
    node->run(backIn(fadeTo(0.3f, 7)));
    node->run(tintTo(0.1f, {1, 2, 3}));
    node->run(animate({"box.png", "big.png"}, 0.1f));
    EXPECT_TRUE(node->isBusy());
    wait(0.5f);

    EXPECT_FALSE(node->isBusy());
    EXPECT_EQ(node->position(), Vec2(333.3, -7.7));
    EXPECT_EQ(node->scale(), Vec2(0.6, 0.6));
    EXPECT_EQ(node->rotation(), 33.3f);
    EXPECT_EQ(node->opacity(), 7);
    EXPECT_EQ(node->colour(), (Colour{1, 2, 3}));
    EXPECT_EQ(node->pictureName(), "big.png");
}

TEST_F(Actions, MovesAndJumpsAddUpAndOneActionServesManyRuns)
{
    node->setPosition({});
    const Action step = moveBy(1, {100, 0});
    node->run(step);
    node->run(step);
    node->run(jumpBy(1, {0, 10}, 50));
    wait(0.5f);
    // Halfway, the two moves have given 50 each, and the jump 5 of its rise plus the full 50 of
    // its arc.
    EXPECT_THAT(node->position(), IsAt(Vec2{100, 55}));
    wait(0.5f);
    EXPECT_THAT(node->position(), IsAt(Vec2{200, 10}));
}

TEST_F(Actions, LeftoverTimeIsHandedOnSoLongLoopsDoNotDrift)
{
    int rounds = 0;
    // A round lasts 0.04 + 3 x 0.01 = 0.07 s, so 700 s hold 10000 rounds; the extra 0.02 s absorbs
    // rounding. If a step dropped the rest of its frame, the count would fall short.
    node->run(forever(together(delay(0.013f), delay(0.04f)), repeat(3, delay(0.01f)), call([&] { ++rounds; })));
    wait(700.02f);
    EXPECT_EQ(rounds, 10000);
}

TEST_F(Actions, ALoopOfNothingDoesNotSpin)
{
    int rounds = 0;
    // The empty animation takes no time, so a round takes none either. The loop must yield after
    // one round in each frame.
    node->run(forever(animate({}, 0.1f), call([&] { ++rounds; })));
    node->run(repeat(0, call([] { FAIL(); })));
    frames(5);
    EXPECT_EQ(rounds, 5);
}

TEST_F(Actions, AClosureMayStopAddAndRemoveAnything)
{
    const Action mustNotRun = call([] { FAIL(); });
    // The closure stops the very sequence it runs in: the next step is dropped, but the action
    // started afterwards still runs.
    node->run(sequence(call([&] {
                           node->stopActions();
                           node->run(place({5, 5}));
                       }),
                       mustNotRun));
    frames(2);
    EXPECT_EQ(node->position(), Vec2(5, 5));

    Sprite *child = node->addSprite(), *later = scene().addSprite();
    later->run(mustNotRun);
    // The child's closure removes its own parent and a sibling still to come, then adds 100 nodes
    // to the scene in the middle of its update. The new nodes remove themselves, so the scene ends
    // up empty.
    child->run(together(call([&] {
                            later->remove();
                            node->remove();
                            for (int i = 0; i < 100; ++i)
                                scene().addSprite()->run(removeSelf());
                        }),
                        mustNotRun));
    frames(2);
    EXPECT_THAT(scene().children(), IsEmpty());
}

} // namespace
} // namespace engine
