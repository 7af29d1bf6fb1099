// For tests that play the real game.
#pragma once

#include "drive/Solver.h"
#include "support/Printing.h"

namespace plimbury::drive {

inline constexpr Size Frame_Shapes[] = {{1136, 640}, {2340, 1080}, {1024, 768}};

// A player whose test fails when the game misses an asset.
class Test_Player : public Player {
public:
    Test_Player(const Options& options = {}) : Player(options) {}
    ~Test_Player() { EXPECT_FALSE(Missed_An_Asset()) << PrintToString(Texts("missing")); }

    // Plays on to a step of a view, and waits for its things to arrive.
    [[nodiscard]] bool Reach_Step(const std::string& view, int step, float settle = 2.5f)
    {
        const bool reached = Solve(*this, {view, step});
        Wait(settle);
        return reached;
    }

    // Plays the present step properly, and stops in the frame that finishes it.
    [[nodiscard]] bool Finish_This_Step()
    {
        const bool finished = Follow([this] { Take_A_Turn(*this); }, [this] { return View()->Is_Step_Over(); }, 200);
        Lift_All();
        return finished;
    }

    // The hint hand is showing something.
    bool Sees_Hand() const { return Find("Hand_indication.png")->isBusy(); }
};

} // namespace plimbury::drive
