/*
 * Turns C++ calls into calls of static Java methods through the java service. Tell, Ask and
 * Is_Online all go through Call, which builds the JNI signature and checks the type of the answer,
 * so a failed question ends as an empty string or false.
 */
#include "bridge/Host.h"

#include <fmt/core.h>

namespace plimbury {

using engine::JavaValue;
using engine::services;

const char* const AppActivityClassName = PLIMBURY_ACTIVITY_CLASS;
const Java_Class Host_Activity{AppActivityClassName};
const Java_Class Connectivity_Helper{PLIMBURY_CONNECTIVITY_CLASS};
const Java_Class Ad_Bridge{PLIMBURY_AD_BRIDGE_CLASS};
const Java_Class Analytics_Bridge{PLIMBURY_ANALYTICS_CLASS};

namespace {

constexpr const char* String_Type = "Ljava/lang/String;";

template <class Answer>
std::optional<Answer> Call(const char* path, const char* method, std::vector<JavaValue> arguments, const char* returns)
{
    // One int argument and a V return give (I)V; one string gives (Ljava/lang/String;)V. The
    // signature has to be complete before the arguments are moved away.
    std::string signature = "(";
    for (const JavaValue& argument : arguments)
        signature += std::holds_alternative<int>(argument) ? "I" : String_Type;
    const auto answer = services().java->call({path, method, signature + ")" + returns, std::move(arguments)});
    // An answer of another type than the caller expects counts as none.
    if (!answer || !std::holds_alternative<Answer>(*answer))
        return std::nullopt;
    return std::get<Answer>(*answer);
}

} // namespace

void Java_Class::Tell(const char* method, std::vector<JavaValue> arguments) const
{
    Call<std::monostate>(Path, method, std::move(arguments), "V");
}

std::string Java_Class::Ask(const char* method, std::vector<JavaValue> arguments) const
{
    return Call<std::string>(Path, method, std::move(arguments), String_Type).value_or("");
}

bool Is_Online()
{
    const auto online = Call<bool>(Connectivity_Helper.Path, "isConnectedToInternet", {}, "Z");
    if (online)
        services().log->line(fmt::format("is connected: {:d}", *online));
    return online.value_or(false);
}

} // namespace plimbury
