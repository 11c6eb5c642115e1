/*
 * Turns the command line into one of three results: options to play with, a text to print, or a
 * message for the refusal window. The refusal form is recognised before the parser runs, and the
 * default data folder is worked out only after it. Parse errors are not caught here and reach main
 * as exceptions, which prints them and exits with failure.
 */
#include "app/options.h"

#include <cstdlib>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "app/game.h"

namespace Quorvane {
namespace {

constexpr const char* kProgramName = "zerur";

// The XDG rules have a relative or empty path ignored.
std::string AbsolutePathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable and a relative path such as "saves" both give an empty string, so callers
    // test only for that.
    return value && value[0] == '/' ? value : "";
}

std::string DefaultDataFolder() {
    if (const std::string data = AbsolutePathFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
        return data + "/" + kProgramName;
    }
    if (const std::string home = AbsolutePathFromEnvironment("HOME"); !home.empty()) {
        return home + "/.local/share/" + kProgramName;
    }
    throw std::runtime_error("There is no home folder to keep the saves in; name a folder with --data-dir.");
}

}  // namespace

std::variant<Options, Answer, RefusalWindow> ParseOptions(int argc, const char* const* argv) {
    constexpr int kRefusalWindowArguments = 3;
    // Only exactly three arguments match, as Say passes them, so the message is taken whole and
    // never parsed as options.
    if (argc == kRefusalWindowArguments && argv[1] == kRefusalWindowOption) {
        return RefusalWindow{argv[2]};
    }
    Options options;
    std::string platform = "desktop";
    CLI::App parser("Forge swords against the odds to pay a dragon's daily tribute.", kProgramName);
    parser.set_version_flag("--version", std::string(kProgramName) + " " + GameProgram().version,
                            "Print the version and exit");
    parser.add_option("--platform", platform, "The phone has touch controls, with the mouse as a finger")
        ->check(CLI::IsMember({"desktop", "phone"}))
        ->option_text("desktop|phone");
    parser.add_option("--scene", options.scene, "The scene to open (default: workshop)")->option_text("NAME");
    parser.add_option("--data-dir", options.dataFolder, "Where saves go (default: zerur in the XDG data folder)")
        ->option_text("DIR");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return Answer{parser.help()};
    } catch (const CLI::CallForVersion& version) {
        return Answer{std::string(version.what()) + "\n"};
    }
    // The IsMember check has already rejected other words, so whatever is not "phone" is
    // "desktop".
    options.platform = platform == "phone" ? Platform::Phone : Platform::Desktop;
    // Looked up this late, a missing home folder does not stop --help, --version or an explicit
    // --data-dir.
    if (options.dataFolder.empty()) {
        options.dataFolder = DefaultDataFolder();
    }
    return options;
}

}  // namespace Quorvane
