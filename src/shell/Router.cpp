/*
 * Keeps the level table and turns Game.Selected_Level into a scene change.
 */
#include "shell/Router.h"

#include "bridge/BridgeClass.h"

namespace plimbury {
namespace {

// All null until Set_Level_Table is called; until then Start_Selected_Level does nothing.
First_View_Table First_Views{};

} // namespace

void Set_Level_Table(const First_View_Table& table)
{
    First_Views = table;
}

void Mark_Level_Entered()
{
    if (Game.Selected_Level >= 0 && Game.Selected_Level < std::ssize(Game.Enter_In_Level))
        Game.Enter_In_Level[Game.Selected_Level] = true;
}

void Start_Selected_Level()
{
    const int level = Game.Selected_Level;
    // Level 1 is entry 0; the title and list values fail the range test.
    if (level >= 1 && level <= Total_Level && First_Views[level - 1])
        director().replaceScene(First_Views[level - 1]());
}

void Replace_Level()
{
    BridgeClass::Interstitial_Check();
    Mark_Level_Entered();
    Start_Selected_Level();
}

} // namespace plimbury
