#include <chrono>
#include <fstream>

#include <malloc.h>

#include "bench/figure.h"
#include "engine/scene/world.h"
#include "harness/player.h"
#include "support/allocations.h"

namespace Tools {
namespace {

using namespace Quorvane;
using Clock = std::chrono::steady_clock;

constexpr int kIdleFrames = 600;
constexpr int kReloads = 20;
constexpr int kBriefReloads = 2;
constexpr int kFeverBlows = 4;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Testing::GameHarness& StartPlaying(Stage& stage, Platform platform = Platform::Desktop) {
    Testing::GameHarness& game = stage.Start({.scene = "workshop", .platform = platform});
    Testing::Player(game).StartGame();
    game.Run(10);
    return game;
}

// One of the kernel's figures for this process, such as "VmRSS:".
double Megabytes(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != figure) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// The same once the allocator has handed back the memory that it holds free. Memory freed after a peak then counts
// neither as growth nor as room in which growth could hide.
double ResidentMegabytes() {
    malloc_trim(0);
    return Megabytes("VmRSS:");
}

// Draws a frame after each thing it does, so that all that is seen gets to the graphics device. On a brief stage the
// first day leads straight to the last, which still ends the contract as the player would.
void PlayContract(Stage& stage, Testing::GameHarness& game) {
    Testing::Player player(game);
    const int firstDay = player.Run().round;
    while (!player.Run().finished) {
        PassOverDays(stage, player.Run(), firstDay, player.Run().ContractDeadline());
        player.Run().missedTributes = 0;
        player.GetOnWithTheDay();
        stage.Graphics().DrawOffscreen();
    }
}

const Figure kLogic("logic_ms", [](Stage& stage) {
    Testing::GameHarness& game = StartPlaying(stage);
    Testing::Player(game).BringToAnvil();
    return MedianMilliseconds(kIdleFrames, [&] { game.Step(); });
});

// A sword grows through all its forms to one that is too big for the bars, and the dragon takes it.
const Figure kWorstLogic("worst_logic_ms", [](Stage& stage) {
    Testing::GameHarness& game = StartPlaying(stage);
    Testing::Player player(game);
    game.TakeLongestFrame();
    const OrnakSword& sword = player.BringToAnvil();
    while (sword.grade < 20) {
        Testing::RigNextBlow(player.Room(), RodedOutcome::Success);
        player.Strike();
    }
    player.WaitUntil([&] { return !player.Room().InFever(); }, "the fever to pass");
    player.LeaveAnvil(true);
    player.Use(Testing::Player::Station::Window);
    player.EndDay();
    return game.TakeLongestFrame() * 1000;
});

// The median leaves out the frames that take a checkpoint.
const Figure kIdleAllocations("idle_allocations", [](Stage& stage) {
    Testing::GameHarness& game = StartPlaying(stage);
    std::vector<std::int64_t> counts(kIdleFrames);
    std::ranges::generate(counts, [&] { return Testing::AllocationsDuring([&] { game.Step(); }); });
    std::ranges::sort(counts);
    return static_cast<double>(counts[counts.size() / 2]);
});

const Figure kFeverFrame("fever_frame_ms", [](Stage& stage) {
    Testing::GameHarness& game = StartPlaying(stage);
    Testing::Player player(game);
    player.BringToAnvil().effects.charge = RodedSwordEffects::kFullCharge;
    for (int blow = 0; blow < kFeverBlows; ++blow) {
        player.Strike();
    }
    player.BeginStrike();
    return FrameMilliseconds(stage, game);
});

const Figure kSpeed("simulation_speed", [](Stage& stage) {
    Testing::GameHarness& game = StartPlaying(stage);
    Testing::Player player(game);
    const int firstFrame = game.FramesRun();
    const Clock::time_point start = Clock::now();
    while (player.Run().round < 3) {
        player.GetOnWithTheDay();
    }
    return (game.FramesRun() - firstFrame) * Testing::HarnessOptions().frameSeconds * 1000 / MillisecondsSince(start);
});

// The most memory that a whole contract takes, on a computer and on a phone, which lets go of what it can.
double PeakMegabytes(Stage& stage, Platform platform) {
    // This makes the kernel forget the peak that earlier figures reached.
    std::ofstream("/proc/self/clear_refs") << "5";
    PlayContract(stage, StartPlaying(stage, platform));
    return Megabytes("VmHWM:");
}

const Figure kPeakMemory("peak_rss_mb", [](Stage& stage) { return PeakMegabytes(stage, Platform::Desktop); });
const Figure kPhonePeakMemory("phone_peak_rss_mb", [](Stage& stage) { return PeakMegabytes(stage, Platform::Phone); });

// From the first morning, as a player sees it: through two whole contracts and 20 reloads of the scene. A window has
// its graphics device before the first scene starts, so that the first morning's pictures are prepared behind the
// loading screen as every later one's are; the harness makes its device on first use, and one made after the first
// start would count the whole preparation of the room as growth.
const Figure kMemoryGrowth("rss_growth", [](Stage& stage) {
    Testing::GameHarness& game = stage.Start({.scene = "workshop"});
    stage.Graphics();
    Testing::Player(game).StartGame();
    game.Run(10);
    const auto reload = [&] {
        game.GetWorld().ReloadScene();
        game.Step(2);
        Testing::Player(game).StartGame();
        stage.Graphics().DrawOffscreen();
    };
    stage.Graphics().DrawOffscreen();
    const double first = ResidentMegabytes();
    PlayContract(stage, game);
    Testing::Player(game).Room().DiscardSavedRun();
    reload();
    PlayContract(stage, game);
    Testing::Player(game).Room().DiscardSavedRun();
    for (int count = 0; count < stage.Rounds(kBriefReloads, kReloads); ++count) {
        reload();
    }
    return ResidentMegabytes() / first - 1;
});

}  // namespace
}  // namespace Tools
