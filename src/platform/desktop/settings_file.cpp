/*
 * Reads the settings once, on construction, into the inherited values, and writes them all back on
 * flush. The write goes to a draft beside the real file, which a rename then replaces.
 */
#include "platform/desktop/settings_file.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <utility>

namespace desktop {

namespace fs = std::filesystem;

SettingsFile::SettingsFile(const fs::path& folder) : file(folder / "settings.json")
{
    try {
        // A missing file fails to parse too, so a first run starts empty.
        values = nlohmann::json::parse(std::ifstream(file)).get<decltype(values)>();
    } catch (const std::exception&) {
        values.clear();
    }
}

fs::path SettingsFile::userFolder()
{
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "plimbury";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/plimbury";
}

void SettingsFile::flush()
{
    const fs::path draft = file.string() + ".new";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);

    std::ofstream out(draft);
    out << nlohmann::json(values).dump(2) << '\n';
    // Closing writes out what is still buffered, so a failure shows in the test below and the old
    // file stays.
    out.close();
    if (out)
        fs::rename(draft, file, error);
    // Only the first failure is logged.
    if ((!out || error) && !std::exchange(hasComplained, true))
        engine::services().log->line("cannot save settings in " + file.parent_path().string());
}

} // namespace desktop
