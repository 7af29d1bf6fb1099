// Screens and events, handed to the host app's analytics class.
#pragma once

#include "bridge/Host.h"

namespace plimbury::Analytics {

// Tells the analytics class which activity it serves.
inline void Start()
{
    Analytics_Bridge.Tell("initialize", {std::string(AppActivityClassName)});
}

inline void Set_Current_Screen(const std::string& screenName, const std::string& screenClass)
{
    Analytics_Bridge.Tell("setCurrentScreen", {screenName, screenClass});
}

inline void Log_Event(const std::string& name)
{
    Analytics_Bridge.Tell("logEvent", {name});
}

} // namespace plimbury::Analytics
