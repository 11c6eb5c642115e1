/*
 * Plays the workshop with random input, once as a desktop and once as a phone, and stops after
 * every 40 acts to check that the game can still go on. PlayAtRandom lets a Monkey act, has it let
 * go, calls CheckRoom and then shows the campaign to a Reach. CheckRoom throws when something is
 * wrong, which ends the ordeal, while Reach only gathers numbers for the closing line.
 */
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
    // A page or question ends the wait too, since the room may stay locked for as long as nobody
    // answers it.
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

/// What the random player got through, as seen between checks.
struct Reach {
    int furthestDay = 0;
    int daysPassed = 0;
    int merchantDays = 0;
    int endlessDays = 0;
    int punishments = 0;
    int runsStarted = 1;
    int day = 1;
    int missed = 0;

    void Look(const RodedCampaign& run) {
        if (run.round < day) {
            ++runsStarted;
        } else if (run.round > day) {
            // Several days can pass between two looks. Going from day 5 to day 7 adds 2 here, but
            // only day 7 is tested for the merchant and the deadline.
            daysPassed += run.round - day;
            merchantDays += RodedCampaign::IsMerchantRound(run.round);
            endlessDays += run.round > run.ContractDeadline();
        }
        // Adds one at most per look, however far the count rose. It must come before day and
        // missed are overwritten, and it skips a run that fell back to an earlier day, because
        // missed then belongs to the run before.
        punishments += run.round >= day && run.missedTributes > missed;
        day = run.round;
        missed = run.missedTributes;
        furthestDay = std::max(furthestDay, day);
    }

    std::string Summary() const {
        return fmt::format("as far as day {}, {} days in {} runs, {} of them the merchant's, {} endless, {} punished",
                           furthestDay, daysPassed, runsStarted, merchantDays, endlessDays, punishments);
    }
};

std::string PlayAtRandom(const Effort& effort, Platform platform) {
    Testing::GameHarness game({.scene = "workshop", .platform = platform, .seed = effort.seed});
    Testing::Player(game).StartGame();
    Monkey monkey(game, effort.seed);
    Reach reach;
    while (game.FramesRun() < effort.Rounds(12'000, 1'000'000) && !effort.OutOfTime()) {
        for (int act = 0; act < kActsBetweenChecks; ++act) {
            monkey.Act();
        }
        // Keys and fingers still held would go on acting while CheckRoom runs the game.
        monkey.LetGo();
        CheckRoom(game);
        reach.Look(Testing::Player(game).Run());
    }
    return fmt::format("{} frames, {}", game.FramesRun(), reach.Summary());
}

const Ordeal kKeys("input-desktop", [](const Effort& effort) { return PlayAtRandom(effort, Platform::Desktop); });
const Ordeal kFingers("input-phone", [](const Effort& effort) { return PlayAtRandom(effort, Platform::Phone); });

}  // namespace
}  // namespace Tools
