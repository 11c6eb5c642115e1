/*
 * Plays the chosen journeys one at a time, each with a cold and then a warm shader cache, and
 * prints one named figure per line. Measure lays out a data folder once and gives each run its own
 * copy, so both start from the same state. The Drive of a run gathers picture times, pings and
 * named marks, which Report turns into figures once play has ended. A journey's outcome is folded
 * into the exit status.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <CLI/CLI.hpp>

#include "common/stage.h"
#include "window_bench/journeys.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;

// The frames round each one of an arrival that it is held against.
constexpr int kFramesAround = 30;

// An empty `frames` means that no picture times are written, and an empty `journeys` means all of
// them.
struct Options {
    std::string game;
    std::string work;
    std::string frames;
    std::vector<std::string> journeys;
};

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    // With an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3.
    // nth_element reorders the values, hence the parameter taken by copy.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

// The length of each frame that ended after `from`, in milliseconds.
std::vector<double> FramesAfter(const std::vector<double>& pictures, double from) {
    std::vector<double> frames;
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        // A frame under way at `from` counts with its whole length: pictures at 1.00, 1.02 and
        // 1.05 with `from` at 1.01 give 20 and 30 ms.
        if (pictures[i] > from) {
            frames.push_back((pictures[i] - pictures[i - 1]) * 1000);
        }
    }
    return frames;
}

// The worst frame of all those from `from` on, over the median of the frames round it.
double WorstAgainstNeighbours(const std::vector<double>& frames) {
    double worst = 0;
    const auto count = static_cast<std::ptrdiff_t>(frames.size());
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        // The stretch is 31 frames wide, the frame itself included: frame 50 of 100 is held
        // against 35 to 65. At the start it still reaches 31 frames, but at the end it is cut
        // short, so frame 99 has only 84 to 98.
        const std::ptrdiff_t first = std::clamp<std::ptrdiff_t>(i - kFramesAround / 2, 0, count);
        const std::ptrdiff_t last = std::clamp<std::ptrdiff_t>(first + kFramesAround + 1, 0, count);
        std::vector<double> around(frames.begin() + first, frames.begin() + last);
        // The frame is left out of its own median, so that a long one does not soften the figure
        // it is judged by.
        around.erase(around.begin() + (i - first));
        worst = std::max(worst, frames[i] / std::max(Median(around), 1e-3));
    }
    return worst;
}

void Print(const std::string& figure, double value) {
    fmt::print("{} {:.4g}\n", figure, value);
    std::fflush(stdout);
}

void Report(const std::string& name, const Drive& drive, double ended) {
    const std::vector<double>& pictures = drive.Window().Pictures();
    const std::vector<double> frames = FramesAfter(pictures, drive.At("strike"));
    const double longest = frames.empty() ? 0 : *std::ranges::max_element(frames);
    const double median = Median(frames);
    Print(name + "_longest_frame_ms", longest);
    Print(name + "_median_frame_ms", median);
    Print(name + "_longest_frame_ratio", longest / std::max(median, 1e-3));
    Print(name + "_unanswered_ms", drive.Window().LongestUnanswered(ended) * 1000);
    Print(name + "_play_after_ms", drive.At("play") * 1000);
    // Only some journeys mark "arrival". Without the mark the lookup throws before Print is
    // reached, and the figure is left out.
    try {
        Print(name + "_arrival_ratio", WorstAgainstNeighbours(FramesAfter(pictures, drive.At("arrival"))));
    } catch (const std::out_of_range&) {
    }
}

void WriteFrames(const std::string& path, const Drive& drive) {
    std::ofstream out(path);
    for (const double picture : drive.Window().Pictures()) {
        out << fmt::format("{:.4f}\n", picture);
    }
}

// Each journey runs twice on its own cache of compiled shaders: first empty, as on a new player's machine, and then
// as the first run left it.
void Measure(const Options& options, const Journey& journey) {
    const fs::path prepared = fs::path(options.work) / (journey.name + "_prepared");
    const fs::path cache = fs::path(options.work) / (journey.name + "_shaders");
    // A cache left by an earlier session would make the cold run warm.
    fs::remove_all(prepared);
    fs::remove_all(cache);
    // The folder must exist even when Prepare writes nothing, as the copy below needs a source.
    fs::create_directories(prepared);
    journey.Prepare(prepared.string());
    // The order matters: the cache is not emptied between the two runs, so the second finds what
    // the first compiled.
    for (const std::string cacheState : {"cold", "warm"}) {
        const std::string name = journey.name + "_" + cacheState;
        const fs::path data = fs::path(options.work) / name;
        fs::remove_all(data);
        fs::copy(prepared, data, fs::copy_options::recursive);
        Drive drive(options.game, {"--data-dir", data.string()},
                    {"MESA_SHADER_CACHE_DIR=" + cache.string(), "SDL_AUDIODRIVER=dummy"});
        journey.Play(drive);
        // Taken before Quit, so that a ping without an answer is counted up to the end of play and
        // not through the shutdown.
        const double ended = drive.Now();
        drive.Quit();
        Report(name, drive, ended);
        if (!options.frames.empty()) {
            WriteFrames(fmt::format("{}/{}.txt", options.frames, name), drive);
        }
    }
}

}  // namespace
}  // namespace Tools

int main(int argc, char** argv) {
    Tools::Options options;
    CLI::App app(
        "Plays the real program in its window along the ways that players take, and prints for each the "
        "longest frame from the title's blow on, the median frame, the longest wait for an answer to a ping "
        "and when play began.");
    app.add_option("--game", options.game, "The program")->required();
    app.add_option("--work", options.work, "A folder for data folders and shader caches")->required();
    app.add_option("--frames", options.frames, "A folder to write the time of every picture into");
    app.add_option("journeys", options.journeys, "Which journeys; all by default");
    CLI11_PARSE(app, argc, argv);

    bool allMeasured = true;
    for (const Tools::Journey& journey : Tools::Journeys()) {
        if (options.journeys.empty() || std::ranges::count(options.journeys, journey.name) > 0) {
            // `&=` does not short-circuit, so the remaining journeys are still measured after one
            // has failed.
            allMeasured &= Tools::Attempt(journey.name, [&] { Tools::Measure(options, journey); });
        }
    }
    return allMeasured ? EXIT_SUCCESS : EXIT_FAILURE;
}
