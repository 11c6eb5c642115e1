#include <cstdlib>
#include <filesystem>

#include "bench/figure.h"
#include "common/child_process.h"
#include "dragon/merchant/ghost_merchant.h"
#include "engine/scene/scene_object.h"
#include "harness/player.h"
#include "model/settings/user_settings.h"
#include "workshop/first_person.h"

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
    ChildProcess measure(std::filesystem::canonical("/proc/self/exe").string(), {figure},
                         {fmt::format("{}=1", kFreshProcess), "MESA_SHADER_CACHE_DISABLE=true"},
                         ChildProcess::Piped::Output);
    const std::string said = measure.ReadUntil();
    if (!measure.Succeeded()) {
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
