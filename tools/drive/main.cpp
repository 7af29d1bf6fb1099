/*
 * Reads the command line, builds one Player and runs a script against it. Drive returns 0 when the
 * script ran through with no asset missed, 1 when it got stuck or missed one, and 2 for a bad
 * command line. Exceptions that leave Drive end in main, which gives 2 for a Bad_Script and 1 for
 * the others.
 */
#include "drive/Script.h"
#include "platform/desktop/frame_size.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <fstream>
#include <iostream>

namespace {

using namespace plimbury;
using namespace plimbury::drive;

enum Exit_Status { Fine = 0, Failed = 1, Misused = 2 };

// Splits at the character where the number ends: "12=hello" stores "hello" at index 12, and "12="
// stores an empty text. For a bare "12", `rest` points at the string's closing null, which may be
// read and is not '=', so the value is refused. The ValidationError is a ParseError, so Drive
// turns it into Misused.
void Add_Remote_Values(Options& options, const std::vector<std::string>& values)
{
    for (const std::string& value : values) {
        int index = 0;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), index);
        if (error != std::errc() || *rest != '=')
            throw CLI::ValidationError("--remote", "expected INDEX=TEXT");
        options.Host.remote[index] = rest + 1;
    }
}

int Drive(int argc, char** argv)
{
    Options options{.Echo = &std::cout};
    std::string size = "1136x640", scriptFile;

    CLI::App command("Plays Plimbury from a script, on a simulated clock. See docs/driver.md.");
    command.add_option("--size", size, "The frame's size")->type_name("WxH")->check(desktop::frameSizeComplaint);
    command.add_option("--seed", options.Seed, "The seed of all chance");
    command.add_option("--level", options.Level, "Start in this level")->check(CLI::Range(1, Total_Level));
    command.add_option("--data", options.Data, "Keep the settings in this folder");
    command.add_flag("--online", options.Host.online, "The device is online");
    command.add_flag_callback(
        "--no-consent", [&] { options.Host.consent = false; }, "Consent is not given");
    command.add_flag_callback(
        "--no-ad", [&] { options.Host.interstitialLoaded = false; }, "No interstitial loads");
    // Each --remote takes a single value, so a script name after it is not swallowed as another.
    // std::ref makes the handler write to these options and not to a copy.
    command
        .add_option_function<std::vector<std::string>>(
            "--remote", std::bind_front(Add_Remote_Values, std::ref(options)), "A remote value")
        ->type_name("INDEX=TEXT")
        ->allow_extra_args(false);
    command.add_option("script", scriptFile, "The script; standard input without one")->check(CLI::ExistingFile);
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help too, but its exit() returns 0 then, which is why that case ends
        // as Fine.
        return command.exit(error) == 0 ? Fine : Misused;
    }
    // This has to come after parsing, whose check on --size lets value() go untested.
    options.Frame = desktop::parseFrameSize(size).value();

    std::ifstream file(scriptFile);
    Player player(options);
    // Without a script name the file stream is never opened, and std::cin is read in its place.
    if (Run_Script(player, scriptFile.empty() ? std::cin : file, std::cout, options.Seed))
        return player.Missed_An_Asset() ? Failed : Fine;

    std::cerr << "plimbury-drive: stuck in " << player.Screen_Name();
    if (player.View())
        std::cerr << " at step " << player.View()->Step();
    std::cerr << '\n';
    return Failed;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Drive(argc, argv);
    } catch (const Bad_Script& error) {
        std::cerr << "plimbury-drive: cannot follow " << error.what() << '\n';
        return Misused;
    } catch (const std::exception& error) {
        std::cerr << "plimbury-drive: " << error.what() << '\n';
        return Failed;
    }
}
