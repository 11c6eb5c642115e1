#include "engine/scene/scene_object.h"
#include "soak/monkey.h"
#include "soak/ordeal.h"
#include "workshop/play_gates.h"

namespace Tools {
namespace {

using namespace Quorvane;

constexpr int kActsBetweenChecks = 40;
constexpr double kLongestLockSeconds = 90;
constexpr double kSettlingSeconds = 3;
constexpr Bounds kWithinReach{{0, 1.5f, 0.5f}, {3.2f, 1.7f, 3.7f}};

// Whatever shows a page or a question has a right to wait for its answer.
bool WaitsForPlayer(const Workshop& room) {
    return PlayGates::AnyBlocks() || room.TutorialActive() || room.Campaign().finished;
}

void CheckRoom(Testing::EngineHarness& game) {
    const Testing::Player player(game);
    game.Run(kSettlingSeconds);
    const auto free = [&] { return !player.Room().Busy() && !player.Room().IssuingSwords(); };
    Demand(game.RunUntil([&] { return free() || WaitsForPlayer(player.Room()); }, kLongestLockSeconds),
           "The room stays locked on day {}.", player.Run().round);
    if (!game.Problems().empty()) {
        throw std::runtime_error("The log says: " + game.Problems().front());
    }
    if (WaitsForPlayer(player.Room())) {
        return;
    }
    for (const Handle<OrnakSword> sword : player.Room().Swords()) {
        const Vector3 at = sword->GetTransform().Position();
        Demand(sword->broken || kWithinReach.Contains(at), "A sword is lost at ({}, {}, {}).", at.x, at.y, at.z);
    }
}

std::string PlayAtRandom(const Effort& effort, Platform platform) {
    Testing::GameHarness game({.scene = "workshop", .platform = platform, .seed = effort.seed});
    Testing::Player(game).StartGame();
    Monkey monkey(game, effort.seed);
    int furthestDay = 0;
    while (game.FramesRun() < effort.Rounds(12'000, 1'000'000)) {
        for (int act = 0; act < kActsBetweenChecks; ++act) {
            monkey.Act();
        }
        monkey.LetGo();
        CheckRoom(game);
        furthestDay = std::max(furthestDay, Testing::Player(game).Run().round);
    }
    return fmt::format("{} frames, as far as day {}", game.FramesRun(), furthestDay);
}

const Ordeal kKeys("input-desktop", [](const Effort& effort) { return PlayAtRandom(effort, Platform::Desktop); });
const Ordeal kFingers("input-phone", [](const Effort& effort) { return PlayAtRandom(effort, Platform::Phone); });

}  // namespace
}  // namespace Tools
