#pragma once

#include <filesystem>
#include <unistd.h>

// An empty folder that lasts as long as a test.
struct Scratch_Folder {
    Scratch_Folder() { std::filesystem::create_directories(Path); }
    ~Scratch_Folder() { std::filesystem::remove_all(Path); }

    const std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("plimbury-test-" + std::to_string(getpid()));
};
