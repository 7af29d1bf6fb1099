#pragma once

#include "engine/services.h"

namespace desktop {

// Plays the host app's Java side. It answers the game's questions, and does nothing else but note each call.
class StandInHost : public engine::Java {
public:
    struct Answers {
        bool consent = true, online = false, interstitialLoaded = true;
        std::map<int, std::string> remote = {};
    };

    std::optional<engine::JavaValue> call(const engine::JavaCall& call) override;

    // The method's name and its arguments, with spaces between.
    static std::string describe(const engine::JavaCall& call);

    Answers answers;

protected:
    // Logs the calls that ask for something to be done.
    virtual void note(const engine::JavaCall& call);
};

} // namespace desktop
