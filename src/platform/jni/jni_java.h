#pragma once

#include "engine/services.h"

#include <jni.h>

namespace host {

// Static Java methods, called over JNI from a thread that the virtual machine knows. A call leaves no
// local reference and no pending exception behind.
class JniJava : public engine::Java {
public:
    explicit JniJava(JavaVM* machine) : machine(machine) {}

    std::optional<engine::JavaValue> call(const engine::JavaCall& call) override;

private:
    JavaVM* machine;
};

} // namespace host
