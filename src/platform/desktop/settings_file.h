#pragma once

#include "engine/services.h"

#include <filesystem>

namespace desktop {

// Settings in a folder's settings.json. The file is replaced whole, so it is never seen half written;
// a damaged one reads as empty.
class SettingsFile : public engine::Settings {
public:
    explicit SettingsFile(const std::filesystem::path& folder);
    // plimbury in the user's data directory.
    static std::filesystem::path userFolder();

    void flush() override;

private:
    std::filesystem::path file;
    bool hasComplained = false;
};

} // namespace desktop
