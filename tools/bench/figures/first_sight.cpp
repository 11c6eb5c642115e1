#include <cstdlib>
#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/figure.h"
#include "dragon/merchant/ghost_merchant.h"
#include "engine/scene/scene_object.h"
#include "harness/player.h"
#include "model/settings/user_settings.h"
#include "workshop/first_person.h"

extern char** environ;

namespace Tools {
namespace {

using namespace Quorvane;

constexpr double kTurnSeconds = 2;
constexpr float kWholeTurnDegrees = 360;

// The first merchant comes at the end of the third day.
constexpr int kFirstMerchantDay = 3;
constexpr double kTradingSeconds = 2;

constexpr const char* kFreshProcess = "ZERUR_BENCH_FRESH_PROCESS";

// What is drawn the first time must be measured in a process that has drawn nothing before, with the driver's cache of
// compiled shaders turned off, as on a new player's machine. The figure runs this tool again for itself alone.
std::optional<double> InFreshProcess(const std::string& figure) {
    if (getenv(kFreshProcess)) {
        return std::nullopt;
    }
    const std::string program = std::filesystem::canonical("/proc/self/exe").string();
    int ends[2] = {};
    if (pipe(ends) != 0) {
        throw std::runtime_error("No pipe could be made.");
    }
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    std::vector<std::string> settings{fmt::format("{}=1", kFreshProcess), "MESA_SHADER_CACHE_DISABLE=true"};
    std::vector<char*> environment;
    for (std::string& setting : settings) {
        environment.push_back(setting.data());
    }
    for (char** line = environ; *line != nullptr; ++line) {
        environment.push_back(*line);
    }
    environment.push_back(nullptr);
    std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(figure.c_str()), nullptr};
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string said;
    char buffer[256];
    for (ssize_t count = 0; failure == 0 && (count = read(ends[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, count);
    }
    close(ends[0]);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} could not be measured in a process of its own.", figure));
    }
    return std::stod(said.substr(said.rfind(' ') + 1));
}

Testing::GameHarness& FirstLaunch(Stage& stage) {
    return stage.Start({.scene = "workshop", .drawEachFrame = true});
}

// The mouse turns the player round at an even pace, as a hand would.
double LongestFrameTurningRound(Testing::GameHarness& game) {
    Testing::Player player(game);
    const int frames = RoundToInt(kTurnSeconds * 60);
    const float degreesPerUnit = player.Room().player->sensitivity * RodedUserSettings::Data().sensitivity;
    game.TakeLongestFrame();
    for (int frame = 0; frame < frames; ++frame) {
        game.MoveMouseBy({kWholeTurnDegrees / static_cast<float>(frames) / degreesPerUnit, 0});
        game.Step();
    }
    return game.TakeLongestFrame() * 1000;
}

const Figure kFirstLook("first_look_worst_ms", [](Stage& stage) {
    if (const std::optional<double> measured = InFreshProcess("first_look_worst_ms")) {
        return *measured;
    }
    Testing::GameHarness& game = FirstLaunch(stage);
    Testing::Player(game).StartGame();
    return LongestFrameTurningRound(game);
});

// Timed from the bell that ends the day before, so that it takes in the whole arrival. The dragon's collection in it
// has been seen on each earlier day.
const Figure kFirstMerchant("first_merchant_worst_ms", [](Stage& stage) {
    if (const std::optional<double> measured = InFreshProcess("first_merchant_worst_ms")) {
        return *measured;
    }
    Testing::GameHarness& game = FirstLaunch(stage);
    Testing::Player player(game);
    player.StartGame();
    const RodedGhostMerchant& merchant = *FindComponent<RodedGhostMerchant>();
    while (player.Run().round < kFirstMerchantDay) {
        player.Run().missedTributes = 0;
        game.TakeLongestFrame();
        player.GetOnWithTheDay();
    }
    player.WaitUntil([&] { return merchant.Ready(); }, "the merchant's goods");
    game.Run(kTradingSeconds);
    return game.TakeLongestFrame() * 1000;
});

}  // namespace
}  // namespace Tools
