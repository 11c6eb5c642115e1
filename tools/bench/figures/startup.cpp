#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/figure.h"
#include "support/folders.h"

extern char** environ;

namespace Tools {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLaunches = 5;
constexpr std::string_view kReadyLine = "The workshop is ready.";
constexpr auto kUnseen = std::to_array<const char*>({"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});

// The program that players run lies beside the folder of the tools.
std::string GameProgram() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "zerur").string();
}

/// The program, started with its standard error on a pipe, and told to end when this is done with.
class Launch {
public:
    explicit Launch(const std::string& dataFolder) {
        int ends[2] = {};
        if (pipe(ends) != 0) {
            throw std::runtime_error("No pipe could be made.");
        }
        posix_spawn_file_actions_t actions{};
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        posix_spawn_file_actions_addclose(&actions, ends[1]);

        const std::string program = GameProgram();
        std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>("--data-dir"),
                                     const_cast<char*>(dataFolder.c_str()), nullptr};
        std::vector<char*> environment(kUnseen.size());
        std::ranges::transform(kUnseen, environment.begin(), [](const char* line) { return const_cast<char*>(line); });
        for (char** line = environ; *line != nullptr; ++line) {
            environment.push_back(*line);
        }
        environment.push_back(nullptr);

        started = Clock::now();
        const int failure =
            posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        output = ends[0];
        if (failure != 0) {
            close(output);
            throw std::runtime_error(fmt::format("{} could not be started: {}", program, std::strerror(failure)));
        }
    }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    ~Launch() {
        kill(child, SIGTERM);
        close(output);
        waitpid(child, nullptr, 0);
    }

    /// From just before the process was made to the moment that it says the line. Throws if it ends without.
    double MillisecondsUntil(std::string_view line) {
        std::string said;
        char buffer[4096];
        for (ssize_t count = 0; said.find(line) == std::string::npos; said.append(buffer, count)) {
            count = read(output, buffer, sizeof buffer);
            if (count <= 0) {
                throw std::runtime_error(fmt::format("The game ended before it was ready. It said:\n{}", said));
            }
        }
        return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    }

private:
    pid_t child = 0;
    int output = -1;
    Clock::time_point started;
};

// From the start of the process to the moment that play can begin, in the program itself with no display, on a data
// folder that has never been used. The first launch only fills the disk cache.
const Figure kStartUp("startup_ms", [](Stage&) {
    std::vector<double> times;
    for (int launch = 0; launch <= kLaunches; ++launch) {
        const Testing::TemporaryFolder data;
        times.push_back(Launch(data.Path()).MillisecondsUntil(kReadyLine));
    }
    times.erase(times.begin());
    std::ranges::sort(times);
    return times.at(times.size() / 2);
});

}  // namespace
}  // namespace Tools
