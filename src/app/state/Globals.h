// What the whole game shares for the life of the process. None of it is saved.
#pragma once

#include "engine/engine.h"

#include <array>

namespace plimbury {

using namespace engine;

inline constexpr Size Design_Size{1136, 640};
inline constexpr Vec2 Screen_Centre = Design_Size / 2;

// The base scale of buttons, tools, hint marks and most items.
inline constexpr float Item_Scale = 0.6f;

inline constexpr int Total_Level = 10;
// The values of Selected_Level outside the levels.
inline constexpr int On_Title_Screen = -1, On_Level_List = 0;

// What a node's tag says about it.
enum Tag : int { Tag_Locked = -100, Tag_Untouched = -1, Tag_Done = 1, Tag_Finished = 2 };

// Indexed from 1, by level number or by display position.
template <class T> using Level_Table = std::array<T, 30>;

struct Game_State {
    // The engine stretches the design space over the frame. Screens undo that by these factors,
    // and so see this many units beyond each edge.
    Size Device_SIZE;
    float Max_ScaleX = 1, Max_ScaleY = 1;
    float Max_Gap_WIDTH = 0, Max_Gap_HEIGHT = 0;

    int Direction = 1;             // the layout of the next HUD, 1 to 4
    bool IS_Print = false;         // the next HUD logs the start of the level
    bool PopupOpen = false;        // screens and views ignore touches
    bool Play_Main = false;        // the title screen's doors have opened once
    bool First_Time_Enter = false; // the loading screen has started its count

    int Selected_Level = 1;
    int Click_LVL = 0;        // the display position of the level being played
    int PLAY_LEVEL_COUNT = 0; // levels completed or left
    int Total_Show_Lvl = Total_Level;
    Level_Table<int> Level_Seq{};       // all levels, in the remote order
    Level_Table<int> Show_Lvl_Thumb{};  // the shown levels, by display position
    Level_Table<int> Lvl_Tag{};         // the display position of each level
    Level_Table<bool> Enter_In_Level{}; // the levels started so far

    float Full_Ad_CNT = 40, Full_AD_Delay = 0;    // seconds since, and between, interstitials
    float Banner_Ad_CNT = 0, Banner_AD_Delay = 0; // seconds played, and to play before the top banner

    Scale Max_Scale() const { return {Max_ScaleX, Max_ScaleY}; }
    void Count_Ad_Time(float seconds)
    {
        Full_Ad_CNT += seconds;
        Banner_Ad_CNT += seconds;
    }
};

inline Game_State Game;

} // namespace plimbury
