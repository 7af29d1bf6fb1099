// A view's hints: a pointing hand, two rings and an arrow. A new hint replaces its mark's last one.
#pragma once

#include "app/state/Globals.h"

namespace plimbury {

class Hand_Indication : public Layer {
public:
    static ScenePtr createScene() { return sceneOf<Hand_Indication>(); }

    Hand_Indication();

    // Drag from here to there.
    void OneWayMove(Vec2 from, Vec2 to, float rotation = 180, float wait = 0, float scale = 0.5f,
                    unsigned count = endless);
    // Rub back and forth.
    void TowWayMove(Vec2 a, Vec2 b, float rotation = 180, float wait = 0, float scale = 0.5f, unsigned count = endless);
    // Follow a path.
    void TwoMove(Vec2 p1, Vec2 p2, Vec2 p3, float rotation, float wait, float scale, unsigned count);
    void FourMove(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, float rotation = 180, float wait = 0, float scale = 0.5f,
                  unsigned count = endless);
    void SixMove(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2 p5, Vec2 p6, float rotation, float wait, float scale,
                 unsigned count);
    // Tap here.
    void TapEffect(Vec2 position, float wait = 0, float scale = 0.5f, unsigned count = endless, float rotation = 180);
    // The hand fades in and out on the spot.
    void Blink(Vec2 position, float rotation, float wait, float scale, unsigned count);
    // Pulsing rings.
    void Round1Indi1(Vec2 position, float wait, float scale, unsigned count = endless);
    void Round1Indi2(Vec2 position, float wait, unsigned count);
    // An arrow that hops, or wiggles `sideways`. Hide the last one first.
    void Arrow1Indi(Vec2 position, float wait = 0, float scale = Item_Scale, float rotation = 180,
                    unsigned count = endless, bool sideways = false);

    void HideHand();
    void HideRound1();
    void HideRound2();
    void HideArrow1();

private:
    // Readies the hand for a new hint, unseen.
    void Pose_Hand(float rotation, float scale);
    void Tour(std::initializer_list<Vec2> path, float secondsEach, float wait, unsigned count);

    Sprite *Hand_Sprite, *Round_Mark_1, *Round_Mark_2, *Arrow_Sprite;
};

} // namespace plimbury
