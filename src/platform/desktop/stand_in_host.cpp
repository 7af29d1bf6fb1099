/*
 * Answers calls by method name from the values in answers. Each call goes through note first,
 * which logs those that return nothing in the words of describe.
 */
#include "platform/desktop/stand_in_host.h"

namespace desktop {

using namespace engine;

std::optional<JavaValue> StandInHost::call(const JavaCall& call)
{
    note(call);
    const auto yesIf = [](bool condition) { return std::string(condition ? "YES" : "NO"); };
    if (call.method == "isConnectedToInternet")
        return answers.online;
    if (call.method == "CheckConsent")
        return yesIf(answers.consent);
    if (call.method == "isLoadinterstitialAd")
        return yesIf(answers.interstitialLoaded);
    // The first argument must be an int. A number without an entry gives an empty string, which
    // operator[] also adds to the map.
    if (call.method == "Show_Level_call")
        return answers.remote[std::get<int>(call.arguments.at(0))];
    // A signature ends with its return type, and V is void.
    return call.signature.ends_with("V") ? JavaValue() : std::string();
}

std::string StandInHost::describe(const JavaCall& call)
{
    std::string text = call.method;
    for (const JavaValue& argument : call.arguments) {
        const int* number = std::get_if<int>(&argument);
        // Method "Show" with 3 and "ab" reads "Show 3 ab".
        text += " " + (number ? std::to_string(*number) : std::get<std::string>(argument));
    }
    return text;
}

void StandInHost::note(const JavaCall& call)
{
    if (call.signature.ends_with("V"))
        services().log->line("host: " + describe(call));
}

} // namespace desktop
