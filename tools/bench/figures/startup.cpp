#include <chrono>
#include <filesystem>

#include "bench/figure.h"
#include "common/child_process.h"
#include "support/folders.h"

namespace Tools {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLaunches = 5;
constexpr std::string_view kReadyLine = "The workshop is ready.";
const std::vector<std::string> kUnseen{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};

// The program that players run lies beside the folder of the tools.
std::string GameProgram() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "zerur").string();
}

// From the start of the process to the moment that play can begin, in the program itself with no display, on a data
// folder that has never been used. The first launch only fills the disk cache.
const Figure kStartUp("startup_ms", [](Stage& stage) {
    std::vector<double> times;
    for (int launch = 0; launch <= stage.Rounds(1, kLaunches); ++launch) {
        const Testing::TemporaryFolder data;
        const Clock::time_point started = Clock::now();
        ChildProcess game(GameProgram(), {"--data-dir", data.Path()}, kUnseen, ChildProcess::Piped::Errors);
        game.ReadUntil(kReadyLine);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
    }
    times.erase(times.begin());
    std::ranges::sort(times);
    return times.at(times.size() / 2);
});

}  // namespace
}  // namespace Tools
