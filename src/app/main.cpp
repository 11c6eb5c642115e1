#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <fmt/core.h>
#include <unistd.h>

#include "app/game.h"
#include "app/options.h"
#include "engine/core/io/files.h"
#include "engine/core/log.h"
#include "engine/host/message_window.h"
#include "engine/host/window_host.h"
#include "engine/text/font.h"
#include "localization/localization.h"
#include "model/save/save_profile.h"
#include "widgets/text/fonts.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;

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

std::string NotWritable(const std::string& folder) {
    return fmt::format("The data folder {} is not a folder that the game can write in.", folder);
}

// Two games on one folder would write the same saves in turn, and the one that quit last would silently undo the
// other's progress. So the folder is held before anything reads or writes in it, settings and preferences included.
std::optional<Files::FolderLock> HoldDataFolder(const std::string& folder) {
    try {
        return Files::FolderLock::Take(folder, kLockFile);
    } catch (const FileError&) {
        throw std::runtime_error(NotWritable(folder));
    }
}

// Lets through what went wrong, but not the tables' word on which language they speak: the refusal is one line.
class ProblemsOnly final : Log::Sink {
    void Receive(Log::Level level, std::string_view line) override {
        if (level != Log::Level::Info) {
            std::fprintf(stderr, "%s: %.*s\n", level == Log::Level::Warning ? "warning" : "error",
                         static_cast<int>(line.size()), line.data());
        }
    }
};

// Said on the terminal and, for whoever started the game from the desktop, in a window, while the other game plays on.
// The texts and the font come from the assets, which the data folder has no part in. The window is left to a process of
// its own, so that this one ends at once, whatever launched it waits for, however long the window stays open.
void SayAlreadyRunning(const Profile& profile) {
    Profile::Current().assetFolder = profile.assetFolder;
    const ProblemsOnly quiet;
    const std::string text = RodedLocalization::F("startup.already_running", profile.dataFolder);
    std::fprintf(stderr, "zerur: %s\n", text.c_str());
    std::fflush(stderr);
    const std::shared_ptr<Font> font = RodedLocalization::UniversalFont();
    if (font && fork() == 0) {
        ShowMessage(GameProgram().name, text, RodedLocalization::T("menu2.confirm"), font->Face());
        _exit(EXIT_SUCCESS);
    }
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
        throw std::runtime_error(NotWritable(folder));
    }
}

bool Play(const Options& options) {
    const fs::path assetFolder = FindAssetFolder();
    ExpectScene(assetFolder, options.scene);
    const Profile profile{
        .platform = options.platform, .dataFolder = Files::Absolute(options.dataFolder), .assetFolder = assetFolder};
    const std::optional<Files::FolderLock> hold = HoldDataFolder(profile.dataFolder);
    if (!hold) {
        SayAlreadyRunning(profile);
        return false;
    }
    ExpectDataFolder(profile.dataFolder);
    RunInWindow(GameProgram(), profile, options.scene);
    return true;
}

}  // namespace
}  // namespace Quorvane

int main(int argc, char** argv) {
    try {
        const auto request = Quorvane::ParseOptions(argc, argv);
        if (const auto* answer = std::get_if<Quorvane::Answer>(&request)) {
            std::fputs(answer->text.c_str(), stdout);
        } else if (!Quorvane::Play(std::get<Quorvane::Options>(request))) {
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zerur: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
