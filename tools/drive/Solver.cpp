/*
 * Works out one action for whatever screen is showing and repeats it until a goal is met. Solve
 * gives Take_A_Turn and Has_Reached to Player::Follow. A turn deals with the exit popup and the
 * menus first. In a level it calls the function registered under the screen's name and passes it
 * the view's current step. Those functions come from the View_Solver objects in the solver files.
 */
#include "drive/Solver.h"

namespace plimbury::drive {
namespace {

constexpr float Patience = 900;

// The map is a local static because View_Solver objects in other files fill it while they are
// being constructed, and the order of that across files is not fixed. The first call creates it.
std::map<std::string, View_Solver::Play>& Solvers()
{
    static std::map<std::string, View_Solver::Play> byClass;
    return byClass;
}

void Choose_Level(Player& player)
{
    // A wanted level counts only when its Lvl_Tag entry is not 0; otherwise the thumb is the one
    // in Show_Lvl_Thumb[1].
    const bool isListed = player.Wanted_Level != 0 && Game.Lvl_Tag[player.Wanted_Level] != 0;
    const Node* thumb = player.Find(Numbered("LS_Thumb_", isListed ? player.Wanted_Level : Game.Show_Lvl_Thumb[1]));
    if (!thumb || !thumb->isEnabled())
        return;
    const float x = Position_Of(thumb).x;
    // A thumb outside this range is scrolled towards the middle by 300, and a later turn looks
    // again. At x = 1300 the drag goes left, at x = 50 right.
    if (x > 100 && x < 1036)
        return player.Tap(thumb);
    player.Drag(Screen_Centre, Screen_Centre + Vec2{x < 568 ? 300 : -300, 0}, 0.5f);
    player.Wait(1.5f);
}

// A tool whose finger was cancelled is still in hand. Any touch lets it go, unless the view keeps it there.
bool Lets_Go(Player& player)
{
    if (!player.View()->Is_Holding())
        return false;
    player.Tap(Screen_Centre);
    // True means that the turn was spent on letting go. If the view still holds the tool, the
    // step's own function gets to run with it in hand. The tap may have ended the view, so it is
    // fetched again.
    return !player.View() || !player.View()->Is_Holding();
}

void Play_Step(Player& player)
{
    if (const auto solver = Solvers().find(player.Screen_Name()); solver != Solvers().end() && !Game.PopupOpen)
        solver->second(player, player.View()->Step());
}

bool Has_Reached(const Player& player, const Goal& goal)
{
    if (director().isInTransition())
        return false;
    if (goal.View.empty())
        return player.Hud() && player.Hud()->Awaits_Choice();
    return player.Screen_Name() == goal.View && (!goal.Step || (player.View() && player.View()->Step() == *goal.Step));
}

} // namespace

View_Solver::View_Solver(const std::string& viewClass, Play play)
{
    Solvers()[viewClass] = play;
}

void Take_A_Turn(Player& player)
{
    const Setting_Panel* hud = player.Hud();
    if (director().isInTransition() || (hud && (hud->Is_Leaving() || hud->Is_Level_Complete())))
        return;
    if (hud && hud->Is_Exit_Open())
        player.Tap(player.Find("BT_NO.png"));
    else if (player.Screen_Name() == "MainScreen")
        player.Tap(player.Find("MS_Play.png"));
    else if (player.Screen_Name() == "LevelScreen")
        Choose_Level(player);
    else if (player.View() && !Lets_Go(player))
        Play_Step(player);
}

bool Solve(Player& player, const Goal& goal)
{
    const bool reached =
        player.Follow([&] { Take_A_Turn(player); }, [&] { return Has_Reached(player, goal); }, Patience);
    player.Lift_All();
    return reached;
}

void Soap_Animal(Player& player, const std::string& sponge, const std::string& foam)
{
    // Soaping seeks foam that is not solid yet, and rinsing seeks foam that is.
    player.Rub(player.Find_Shown(sponge), {}, foam, std::not_fn(Is_Solid));
}

void Rinse_Animal(Player& player, Vec2 probe, const std::string& shower, const std::string& foam)
{
    player.Rub(player.Find_Shown(shower), probe, foam, Is_Solid);
}

void Dry_Animal(Player& player, const std::string& towel, const std::string& drop)
{
    player.Rub(player.Find_Shown(towel), {}, drop, Is_Solid);
}

} // namespace plimbury::drive
