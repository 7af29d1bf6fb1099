#include "levels/hen/Hen_Cleanup_View1.h"

namespace plimbury {
namespace {

constexpr int Worms_Needed = 4;

// One way across the yard: to somewhere from X to X + Spread, in Seconds or up to two more.
struct Leg {
    float X, Spread;
    int Seconds;
};

constexpr struct {
    float Row;
    Leg Out, Home;
} Walks[] = {
    {206, {600, 181, 3}, {328, 72, 4}},
    {171, {328, 72, 5}, {500, 281, 3}},
    {52, {700, 151, 4}, {250, 50, 5}},
    {33, {250, 50, 5}, {700, 151, 4}},
};

Tween Stroll(const Leg& leg, float row)
{
    const float x = leg.X + leg.Spread * random::fraction();
    return moveTo(static_cast<float>(leg.Seconds + random::below(3)), {x, row});
}

Action Set_Gait(Skeleton* hen, const char* clip)
{
    return call([=] { hen->loop(clip); });
}

Action Face(float direction)
{
    return scaleTo(0, Hen::Facing(direction));
}

} // namespace

// To and fro between two points, which are drawn anew for each walk.
void Hen_Cleanup_View1::Hen_Move_Action(int hen)
{
    const auto& walk = Walks[hen];
    const Tween out = Stroll(walk.Out, walk.Row), home = Stroll(walk.Home, walk.Row);
    Char_Skeleton[hen]->run(forever(out, Face(-Hen::Heading(hen)), home, Face(Hen::Heading(hen))));
}

void Hen_Cleanup_View1::Snake_Fly_Genrate()
{
    Worm_Hole = random::below(std::size(Holes));
    Worm_Skeleton->setPosition(Holes[Worm_Hole]);
    Worm_Skeleton->show();
    HCV1_Hand->TapEffect(Above(Worm_Skeleton, 100));
}

// All four run for the worm, and the nearest gets it.
void Hen_Cleanup_View1::Start_Chase()
{
    Tap_Sound();
    Worm_Skeleton->setTag(Tag_Done);

    const Vec2 worm = Holes[Worm_Hole];
    const float side = worm.x > Screen_Centre.x ? Hen::Right : Hen::Left;
    const Hen* eater = std::ranges::min(Char_Skeleton, {}, [&](Hen* hen) { return (hen->position() - worm).length(); });

    for (int index = 0; index < Hen_Count; ++index) {
        Hen* hen = Char_Skeleton[index];
        hen->stopActions();
        hen->setScale(Hen::Facing(side));
        hen->loop("Running");
        hen->run(hen == eater ? Eat_Worm(index, side) : Stop_Short(index, side));
    }
}

Action Hen_Cleanup_View1::Eat_Worm(int hen, float side)
{
    const auto eat = [this, hen] {
        audio::play("HCV_Eating_SFX.mp3");
        Char_Skeleton[hen]->play("Eating_1");
        Worm_Skeleton->run(sequence(fadeTo(1, 0), call([this] { Star_Burst(Worm_Skeleton->position()); })));
    };
    return sequence(moveTo(0.5f, Holes[Worm_Hole] - Vec2{80 * side, 0}), call(eat), delay(1.5f), Walk_Back(hen, side),
                    call([this] { schedule(&Hen_Cleanup_View1::Reset_SnakeFly, 1); }));
}

Action Hen_Cleanup_View1::Stop_Short(int hen, float side)
{
    const Vec2 stop{Holes[Worm_Hole].x - 200 * side, Char_Skeleton[hen]->position().y};
    return sequence(moveTo(1, stop), Set_Gait(Char_Skeleton[hen], "Idle"), delay(0.5f), Walk_Back(hen, side));
}

// Away from the worm's side to the far edge, and into her walk again. A hen whose walk sets out
// towards that edge first comes back some of the way.
Action Hen_Cleanup_View1::Walk_Back(int hen, float side)
{
    const auto& walk = Walks[hen];
    std::vector<Action> way{Set_Gait(Char_Skeleton[hen], "Walking"), Face(-side),
                            moveTo(4, {side == Hen::Right ? 250 : 781, walk.Row}), Face(side)};
    if (Hen::Heading(hen) != side) {
        const float x = side == Hen::Right ? 600 + 181 * random::fraction() : 328 + 72 * random::fraction();
        way.push_back(sequence(moveTo(4, {x, walk.Row}), Face(Hen::Heading(hen))));
    }
    way.push_back(call([this, hen] { Hen_Move_Action(hen); }));
    return sequence(way);
}

void Hen_Cleanup_View1::Reset_SnakeFly()
{
    Worm_Skeleton->hide();
    Worm_Skeleton->setOpacity(255);
    if (++Worm_Count == Worms_Needed)
        return Finish_Step(1);
    Worm_Skeleton->setTag(Tag_Untouched);
    schedule(&Hen_Cleanup_View1::Snake_Fly_Genrate, 0.5f);
}

} // namespace plimbury
