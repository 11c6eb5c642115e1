#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "app/game.h"
#include "app/options.h"
#include "engine/core/io/files.h"
#include "engine/core/log.h"
#include "engine/core/strings/utf8.h"
#include "engine/host/message_window.h"
#include "engine/host/window_host.h"
#include "engine/text/font.h"
#include "localization/localization.h"
#include "model/save/save_profile.h"
#include "widgets/text/fonts.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;

// A launcher or a service manager may start the game with a standard stream closed. The next file opened would take
// its number: the lock would be standard output and the display's connection standard error, so that each line logged
// went into the display's protocol, and the game then waited on it for ever. So each closed one is opened on nothing
// before anything else is. A new descriptor takes the lowest free number, which, lowest first, is the stream's own.
void OpenClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
            open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        }
    }
}

// An installed program finds its assets among the shared data of its prefix, a copy of the program may have them
// beside it, and one that was built in the source tree finds them two folders up.
fs::path FindAssetFolder() {
    const fs::path home = fs::canonical("/proc/self/exe").parent_path();
    const fs::path installed = (home / ZERUR_INSTALLED_ASSETS).lexically_normal();
    for (const fs::path& folder : {installed, home / "assets", home.parent_path().parent_path() / "assets"}) {
        if (fs::is_directory(folder / "scenes")) {
            return folder;
        }
    }
    throw std::runtime_error(fmt::format("The asset folder is missing: it belongs at {}.", installed.string()));
}

// Asked before a window opens, so that a slip of the keyboard gets its answer at once and with no display.
void ExpectScene(const fs::path& assetFolder, const std::string& scene) {
    if (scene.find('/') != std::string::npos || !fs::is_regular_file(assetFolder / "scenes" / (scene + ".json"))) {
        throw std::runtime_error(fmt::format("There is no scene \"{}\" in {}/scenes.", scene, assetFolder.string()));
    }
}

constexpr std::string_view kLockFile = "zerur.lock";

/// A reason not to start that lies in the player's data folder rather than the command line. Whoever started the game
/// from the desktop sees no terminal, so it is shown in a window as well, where a long path is shortened.
class Refusal : public std::runtime_error {
public:
    Refusal(const std::string& line, std::string shown) : std::runtime_error(line), shown_(std::move(shown)) {}

    /// The text for the window.
    const std::string& Shown() const { return shown_; }

private:
    std::string shown_;
};

/// The text of a refusal in the game's language. The English stands in where the string tables are missing, so that the
/// line never reads as a key.
struct RefusalText {
    std::string_view key;
    std::string_view english;
};

constexpr RefusalText kAlreadyRunning{"startup.already_running",
                                      "The game is already running with the data folder {}."};
constexpr RefusalText kNotWritable{"startup.not_writable",
                                   "The data folder {} is not a folder that the game can write in."};
constexpr RefusalText kLockNotAFile{
    "startup.lock_not_a_file",
    "{} is not a regular file, so the game cannot lock its data folder. Move it aside and start the game again."};

// Keeps the tables' word on which language they speak, and their complaint that they are missing, off the terminal:
// the refusal is one line.
class Quiet final : Log::Sink {
    void Receive(Log::Level, std::string_view) override {}
};

// A path of thousands of characters, or of many line breaks, would make the window taller than any screen, its button
// out of reach. Its beginning and its end say where it is, and a control character shows as a question mark, as a
// terminal's listing of files shows it. The terminal's line keeps the path as it is.
constexpr std::size_t kShownPathHead = 40;
constexpr std::size_t kShownPathTail = 56;

std::string ShownPath(const std::string& path) {
    std::u32string characters = Utf8::Decode(path);
    std::ranges::replace_if(characters, [](char32_t c) { return c < U' ' || c == U'\x7F'; }, U'?');
    if (characters.size() > kShownPathHead + kShownPathTail + 1) {
        characters =
            characters.substr(0, kShownPathHead) + U'…' + characters.substr(characters.size() - kShownPathTail);
    }
    return Utf8::Encode(characters);
}

std::string RefusalLine(const RefusalText& text, const std::string& path) {
    if (RodedLocalization::T(text.key, "").empty()) {
        return fmt::format(fmt::runtime(text.english), path);
    }
    return RodedLocalization::F(text.key, path);
}

Refusal Refused(const RefusalText& text, const std::string& path) {
    const Quiet quiet;
    return Refusal(RefusalLine(text, path), RefusalLine(text, ShownPath(path)));
}

// Two games on one folder would write the same saves in turn, and the one that quit last would silently undo the
// other's progress. So the folder is held before anything reads or writes in it, settings and preferences included.
Files::FolderLock HoldDataFolder(const std::string& folder) {
    std::optional<Files::FolderLock> hold;
    try {
        hold = Files::FolderLock::Take(folder, kLockFile);
    } catch (const NotAFileError&) {
        throw Refused(kLockNotAFile, Files::Join(folder, kLockFile));
    } catch (const FileError&) {
        throw Refused(kNotWritable, folder);
    }
    if (!hold) {
        throw Refused(kAlreadyRunning, folder);
    }
    return std::move(*hold);
}

// A game that cannot save would say so only once the player's progress was lost. Permissions prove nothing, since
// root passes every such test even where nothing can be written, so the save folder is made and a file written in it.
void ExpectDataFolder(const std::string& folder) {
    const std::string probe =
        Files::Join(RodedTapTapSaveProfileIO::LegacyRoot(folder), fmt::format(".write-check-{}", getpid()));
    try {
        Files::Replace(probe, "");
        fs::remove(probe);
    } catch (const std::exception&) {
        throw Refused(kNotWritable, folder);
    }
}

// Said on the terminal and, for whoever started the game from the desktop, in a window. The window is left to a copy
// of the program that has nothing of this one, so that this one ends at once and whatever reads its output or waits
// for its end is let go, however long the window stays open.
void Say(const Refusal& refusal) {
    std::fprintf(stderr, "zerur: %s\n", refusal.what());
    std::fflush(stderr);
    if (HasDesktop()) {
        StartApart("/proc/self/exe", {"zerur", std::string(kRefusalWindowOption), refusal.Shown()});
    }
}

// The texts and the font come from the assets, which the data folder has no part in.
void ShowRefusal(const RefusalWindow& refusal) {
    Profile::Current().assetFolder = FindAssetFolder();
    const Quiet quiet;
    if (const std::shared_ptr<Font> font = RodedLocalization::UniversalFont()) {
        ShowMessage(GameProgram().name, refusal.text, RodedLocalization::T("menu2.confirm"), font->Face());
    }
}

void Play(const Options& options) {
    const fs::path assetFolder = FindAssetFolder();
    ExpectScene(assetFolder, options.scene);
    const Profile profile{
        .platform = options.platform, .dataFolder = Files::Absolute(options.dataFolder), .assetFolder = assetFolder};
    // A refusal is said in the game's language, from the tables among the assets.
    Profile::Current().assetFolder = profile.assetFolder;
    const Files::FolderLock hold = HoldDataFolder(profile.dataFolder);
    ExpectDataFolder(profile.dataFolder);
    RunInWindow(GameProgram(), profile, options.scene);
}

}  // namespace
}  // namespace Quorvane

int main(int argc, char** argv) {
    Quorvane::OpenClosedStandardStreams();
    try {
        const auto request = Quorvane::ParseOptions(argc, argv);
        if (const auto* answer = std::get_if<Quorvane::Answer>(&request)) {
            std::fputs(answer->text.c_str(), stdout);
        } else if (const auto* refusal = std::get_if<Quorvane::RefusalWindow>(&request)) {
            Quorvane::ShowRefusal(*refusal);
        } else {
            Quorvane::Play(std::get<Quorvane::Options>(request));
        }
        return EXIT_SUCCESS;
    } catch (const Quorvane::Refusal& refusal) {
        Quorvane::Say(refusal);
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zerur: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
