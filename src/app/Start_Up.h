#pragma once

// The start-up entry: makes the application object, in place of any earlier one. The library-load
// hook calls it with its JNI environment, which it does not need.
extern "C" void plimbury_app_init(void* jniEnvironment);
