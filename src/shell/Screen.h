#pragma once

#include "app/state/Globals.h"

namespace plimbury {

// What the menus and the level views have in common: they undo the engine's stretch, and follow
// every touch in their own space.
class Screen : public Layer {
public:
    // These switch the whole game's input.
    void Touch_Enable() { director().input().setEnabled(true); }
    void Touch_Disable() { director().input().setEnabled(false); }
    void Touch_Duration(float seconds)
    {
        Touch_Disable();
        schedule(&Screen::Touch_Enable, seconds);
    }

protected:
    Screen() { setScale(Game.Max_Scale()); }

    // Touch_Pos is up to date in each.
    virtual void onTouchesBegan() {}
    virtual void onTouchesMoved() {}
    virtual void onTouchesEnded() {}

    // Whether the touch lies in the node's box, wherever the node is in the tree.
    bool Is_Touched(const Node* node) const
    {
        const Node* space = node->parent();
        return node->box().contains(space == this ? Touch_Pos : space->fromWorld(toWorld()(Touch_Pos)));
    }

    Vec2 Touch_Pos;
    int Touch_Count = 1;

private:
    Claim touchBegan(const Touch& touch) final
    {
        Touch_Pos = fromWorld(touch.position);
        onTouchesBegan();
        return Claim::Share;
    }
    void touchMoved(const Touch& touch) final
    {
        Touch_Pos = fromWorld(touch.position);
        onTouchesMoved();
    }
    void touchEnded(const Touch& touch) final
    {
        Touch_Pos = fromWorld(touch.position);
        onTouchesEnded();
        ++Touch_Count;
    }
};

} // namespace plimbury
