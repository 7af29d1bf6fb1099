// The three levels that both popups suggest.
#include "shell/Effects.h"
#include "shell/Router.h"
#include "shell/Setting_Panel.h"

#include <span>

namespace plimbury {

// First the levels not played yet, in display order; then played ones, at random. What a slot held
// before still counts as taken, so each refill brings something else; a slot with no candidate keeps it.
void Setting_Panel::Generate_Random_View_Method()
{
    // Without a current level the slots and their count stay as they are.
    if (Game.Selected_Level < 1)
        return;
    // Entry 0 of the list is skipped: with a total of 8 the span covers entries 1 to 8.
    const std::span shown = std::span(Game.Show_Lvl_Thumb).subspan(1, Game.Total_Show_Lvl);
    const auto isFree = [this](int level) { return std::ranges::count(Suggest_Levels, level) == 0; };
    const auto isReplay = [&](int level) {
        return Game.Enter_In_Level[level] && isFree(level) && level != Game.Selected_Level;
    };
    const auto isFull = [this] { return Suggest_Count == std::ssize(Suggest_Levels); };

    // Each round tries the unplayed levels again, because overwriting a slot frees the level it
    // held, and that one may be unplayed. At most one random replay follows.
    while (!isFull()) {
        for (const int level : shown)
            if (!Game.Enter_In_Level[level] && isFree(level) && !isFull())
                Suggest_Levels[Suggest_Count++] = level;
        // With no replay left to find, the draws below could not fill a slot and the loop would
        // not end.
        if (isFull() || std::ranges::none_of(shown, isReplay))
            return;
        // A draw that hits an unplayed, taken or current level adds nothing, and the next round
        // draws again.
        if (const int level = shown[random::below(Game.Total_Show_Lvl)]; isReplay(level))
            Suggest_Levels[Suggest_Count++] = level;
    }
}

Sprite* Setting_Panel::New_Frame_Animation(Sprite* thumb, float wait)
{
    Sprite* badge = thumb->addSprite("LS_New_1.png", {.at = thumb->middle(), .z = 1, .hidden = true});
    Frame_Animation_WO_SOUND(badge, wait, 1, 6, "LS_New_", endless, 0.1f);
    return badge;
}

void Setting_Panel::Show_Suggestions(const Suggestion_Row& thumbs, const Suggestion_Row& badges) const
{
    for (std::size_t slot = 0; slot < thumbs.size(); ++slot) {
        const int level = Suggest_Levels[slot];
        thumbs[slot]->setPicture(Numbered("LS_Exit_Thumb_", level));
        badges[slot]->setVisible(level != 0 && !Game.Enter_In_Level[level]);
    }
}

void Setting_Panel::Pop_In(const Suggestion_Row& thumbs, float scale)
{
    // The wait grows before it is used, so the three thumbs start after 0.1, 0.2 and 0.3 seconds.
    for (float wait = 0; Sprite * thumb : thumbs)
        thumb->run(after(wait += 0.1f, bounceOut(scaleTo(0.2f, scale))));
}

bool Setting_Panel::Can_Take_Suggestion(int slot) const
{
    return Game.PopupOpen && !Leaving && !Key_Delay_Node->isBusy() && Suggest_Levels[slot] != 0;
}

void Setting_Panel::Take_Suggestion(int slot)
{
    // From here on Can_Take_Suggestion refuses a second press, while the change of level waits one
    // second.
    Leaving = true;
    Key_Delay_Node->run(delay(6));
    Game.Selected_Level = Suggest_Levels[slot];
    Game.Click_LVL = Game.Lvl_Tag[Game.Selected_Level];
    schedule(&Setting_Panel::Replace_Next_Level, 1);
}

void Setting_Panel::Replace_Next_Level()
{
    Hide_box_Icon();
    Replace_Level();
}

} // namespace plimbury
