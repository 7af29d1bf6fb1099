/*
 * Serves assets from a folder whose file names are listed once, at construction; exists answers
 * from that list, while read goes to the disk.
 */
#include "platform/desktop/asset_folder.h"

#include <fstream>
#include <sstream>

namespace desktop {

namespace fs = std::filesystem;

AssetFolder::AssetFolder(fs::path folder) : root(std::move(folder))
{
    // With an error code passed in, a folder that cannot be opened leaves the list empty instead
    // of throwing.
    std::error_code unreadable;
    for (const auto& entry : fs::directory_iterator(root, unreadable))
        names.insert(entry.path().filename());
}

fs::path AssetFolder::besideProgram()
{
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::optional<std::string> AssetFolder::read(const std::string& name) const
{
    std::ostringstream content;
    // Inserting a buffer that yields no characters sets failbit, so a missing file and an empty
    // one both give nullopt.
    if (!(content << std::ifstream(root / name, std::ios::binary).rdbuf()))
        return std::nullopt;
    return std::move(content).str();
}

} // namespace desktop
