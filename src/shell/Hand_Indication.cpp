#include "shell/Hand_Indication.h"

#include "shell/Effects.h"

namespace plimbury {
namespace {

constexpr Vec2 Parked{10000, 10000};

Action Appear()
{
    return fadeTo(0, 255);
}

Action Leave()
{
    return sequence(fadeTo(0, 0), place(Parked));
}

void Put_Away(Sprite* mark)
{
    mark->stopActions();
    mark->setOpacity(0);
    mark->setPosition(Parked);
}

} // namespace

Hand_Indication::Hand_Indication()
    : Hand_Sprite(addSprite("Hand_indication.png", {.at = Parked, .scale = 0, .opacity = 0})),
      Round_Mark_1(addSprite("Round_Indication.png", {.at = Parked, .scale = Item_Scale, .opacity = 0})),
      Round_Mark_2(addSprite("Round_Indication.png", {.at = Parked, .scale = 0, .opacity = 0})),
      Arrow_Sprite(addSprite("Arrow_Indication.png", {.at = Parked, .anchor = Vec2{0.5, 0}, .hidden = true}))
{
}

void Hand_Indication::Pose_Hand(float rotation, float scale)
{
    HideHand();
    Hand_Sprite->setRotation(rotation);
    Hand_Sprite->setScale(scale);
}

void Hand_Indication::OneWayMove(Vec2 from, Vec2 to, float rotation, float wait, float scale, unsigned count)
{
    Pose_Hand(rotation, scale);
    Hand_Sprite->setPosition(from);
    const Action round = sequence(Appear(), moveTo(2, to), fadeTo(0.5f, 0), place(from), delay(5));
    Hand_Sprite->run(after(wait, place(from), repeat(count, round), Leave()));
}

void Hand_Indication::TowWayMove(Vec2 a, Vec2 b, float rotation, float wait, float scale, unsigned count)
{
    Pose_Hand(rotation, scale);
    Hand_Sprite->setPosition(a);
    Hand_Sprite->run(after(wait, Appear(), repeat(count, sequence(moveTo(1, b), moveTo(1, a))), Leave()));
}

void Hand_Indication::TwoMove(Vec2 p1, Vec2 p2, Vec2 p3, float rotation, float wait, float scale, unsigned count)
{
    Pose_Hand(rotation, scale);
    const Action round = sequence(place(p1), Appear(), moveTo(1, p2), moveTo(1, p3), fadeTo(0.5f, 0));
    Hand_Sprite->run(after(wait, repeat(count, round), Leave()));
}

void Hand_Indication::FourMove(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, float rotation, float wait, float scale,
                               unsigned count)
{
    Pose_Hand(rotation, scale);
    Tour({p1, p2, p3, p4}, 1.5f, wait, count);
}

void Hand_Indication::SixMove(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2 p5, Vec2 p6, float rotation, float wait,
                              float scale, unsigned count)
{
    Pose_Hand(rotation, scale);
    Tour({p1, p2, p3, p4, p5, p6}, 0.8f, wait, count);
}

void Hand_Indication::Tour(std::initializer_list<Vec2> path, float secondsEach, float wait, unsigned count)
{
    std::vector<Action> round{place(*path.begin()), Appear(), delay(0.1f)};
    for (auto stop = path.begin() + 1; stop != path.end(); ++stop)
        round.push_back(moveTo(secondsEach, *stop));
    round.push_back(fadeTo(0.8f, 0));
    Hand_Sprite->run(after(wait, repeat(count, sequence(round)), Leave()));
}

void Hand_Indication::TapEffect(Vec2 position, float wait, float scale, unsigned count, float rotation)
{
    Pose_Hand(rotation, scale);
    const Action tap = Pulse(0.3f, scale - 0.1f, scale);
    Hand_Sprite->run(after(wait, place(position), Appear(), engine::show(), repeat(count, tap), engine::hide()));
}

void Hand_Indication::Blink(Vec2 position, float rotation, float wait, float scale, unsigned count)
{
    Pose_Hand(rotation, scale);
    Hand_Sprite->run(
        after(wait, place(position), repeat(count, sequence(fadeTo(0.5f, 255), fadeTo(0.5f, 0))), Leave()));
}

void Hand_Indication::Round1Indi1(Vec2 position, float wait, float scale, unsigned count)
{
    HideRound1();
    Round_Mark_1->setPosition(position);
    Round_Mark_1->setScale(scale);
    Round_Mark_1->run(after(wait, fadeTo(0.1f, 255), repeat(count, Pulse(0.4f, scale - 0.1f, scale)), Leave()));
}

void Hand_Indication::Round1Indi2(Vec2 position, float wait, unsigned count)
{
    HideRound2();
    Round_Mark_2->setPosition(position);
    Round_Mark_2->run(after(wait, fadeTo(0.1f, 255), repeat(count, Pulse(0.4f, {1, 1.1}, {1, 0.9})), Leave()));
}

void Hand_Indication::Arrow1Indi(Vec2 position, float wait, float scale, float rotation, unsigned count, bool sideways)
{
    Arrow_Sprite->setScale(scale);
    Arrow_Sprite->setPosition(position);
    Arrow_Sprite->setRotation(rotation);
    const Action beckon = sideways ? Nudge(0.2f, {10, 0}) : Action(jumpBy(0.4f, {}, 10));
    Arrow_Sprite->run(after(wait, engine::show(), repeat(count, beckon), engine::hide(), place(Parked)));
}

void Hand_Indication::HideHand()
{
    Put_Away(Hand_Sprite);
}

void Hand_Indication::HideRound1()
{
    Put_Away(Round_Mark_1);
}

void Hand_Indication::HideRound2()
{
    Put_Away(Round_Mark_2);
}

void Hand_Indication::HideArrow1()
{
    Arrow_Sprite->stopActions();
    Arrow_Sprite->hide();
    Arrow_Sprite->setPosition(Parked);
}

} // namespace plimbury
