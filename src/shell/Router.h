// From a level's number to its first view.
#pragma once

#include "app/state/Globals.h"

namespace plimbury {

using Scene_Maker = ScenePtr (*)();
// Level 1 comes first.
using First_View_Table = std::array<Scene_Maker, Total_Level>;

// The shell knows no level; it is handed this table at launch.
void Set_Level_Table(const First_View_Table& table);

// Notes that Selected_Level has been played.
void Mark_Level_Entered();
// Replaces the running scene with the first view of Selected_Level, if that is a level.
void Start_Selected_Level();
// The popups' way into a level: the interstitial check, then the two above.
void Replace_Level();

} // namespace plimbury
