#pragma once

#include "engine/services.h"

#include <filesystem>
#include <unordered_set>

namespace desktop {

// The assets, as a folder on disk.
class AssetFolder : public engine::Files {
public:
    explicit AssetFolder(std::filesystem::path folder);
    // The folder "assets" beside the running program.
    static std::filesystem::path besideProgram();

    bool exists(const std::string& name) const override { return names.contains(name); }
    std::optional<std::string> read(const std::string& name) const override;

private:
    std::filesystem::path root;
    std::unordered_set<std::string> names;
};

} // namespace desktop
