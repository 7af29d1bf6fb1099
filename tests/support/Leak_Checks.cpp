// Leak checking for the sanitizer build of the tests.
//
// The GL driver keeps its allocations in its own globals and is unloaded when the window closes,
// after which the leak checker finds them unreachable and reports them from an unknown module.
// Keeping every loaded library loaded lets it see that they are still held, so that only our own
// leaks are reported. SDL's few allocations that live until SDL_Quit are not ours either.

extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libSDL2\n";
}
