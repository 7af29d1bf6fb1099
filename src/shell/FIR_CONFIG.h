#pragma once

#include "app/state/Globals.h"

namespace plimbury {

// Turns the host's remote values into the level order, the shown levels and the two ad delays.
// An order that cannot be trusted gives all levels, in their natural order.
class FIR_CONFIG : public Layer {
public:
    static ScenePtr createScene() { return sceneOf<FIR_CONFIG>(); }

    void Firebase_Init();

private:
    void Split_Hide_Show_Lvl();
    // Splits and checks the order. Throws when a token is no number.
    void Split_Value_Call();
    void Default_Value_Show();
    void Publish_Order() const;

    std::string Order_Text, Show_Text;
    std::vector<std::string> Order_Token, Show_Token;
};

} // namespace plimbury
