// The host app's Java classes, and calls of their static methods. When a class or method is
// missing, the call is skipped and its answer is empty.
#pragma once

#include "engine/services.h"

namespace plimbury {

struct Java_Class {
    const char* Path;

    // Calls a method that returns nothing. Its signature follows from the arguments.
    void Tell(const char* method, std::vector<engine::JavaValue> arguments = {}) const;
    // Calls a method that returns a string.
    std::string Ask(const char* method, std::vector<engine::JavaValue> arguments = {}) const;
    // Whether the method answers exactly "YES".
    bool Says_Yes(const char* method) const { return Ask(method) == "YES"; }
};

// The paths are build settings.
extern const char* const AppActivityClassName;
extern const Java_Class Host_Activity, Connectivity_Helper, Ad_Bridge, Analytics_Bridge;

// Asks the connectivity helper, and logs its answer. Without a helper the device counts as offline.
bool Is_Online();

} // namespace plimbury
