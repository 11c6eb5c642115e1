#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "harness/prepared_save.h"
#include "model/reset.h"
#include "model/save/save_store.h"
#include "soak/ordeal.h"

namespace Tools {
namespace {

using namespace Quorvane;

// Few enough that a run never gets to the end of its contract.
constexpr int kKillsPerRun = 10;
constexpr int kLongestLifeMicroseconds = 250'000;

// The victim reports on this descriptor.
constexpr int kReports = 3;

}  // namespace

// The victim never spends, and finds a coin before each save, so that a later write always has the fuller wallet. It
// reports the wallet of each write that has finished, and a first 0 when it starts.
void PlayUntilKilled(const std::string& dataFolder, std::uint64_t seed) {
    const auto report = [&](double wallet) { Demand(write(kReports, &wallet, sizeof wallet) > 0, "Nobody listens."); };
    Attempt("victim", [&] {
        Testing::GameHarness game({.scene = "workshop", .seed = seed, .dataFolder = dataFolder});
        Testing::Player player(game);
        player.WaitForTitle();
        report(0);
        player.StartGame();
        for (;;) {
            player.Run().wallet += 1;
            player.Run().missedTributes = 0;
            if (player.Room().CanSaveRun() && player.Room().SaveRunNow()) {
                report(player.Run().wallet);
            }
            player.GetOnWithTheDay();
        }
    });
    _exit(EXIT_FAILURE);
}

namespace {

// A process of its own, started afresh: a copy made by fork would lack the threads that earlier ordeals started, and
// wait for them for ever.
pid_t StartVictim(const std::string& dataFolder, std::uint64_t seed, int reports) {
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, reports, kReports);
    const std::string program = std::filesystem::canonical("/proc/self/exe").string();
    const std::string seedText = std::to_string(seed);
    std::vector<char*> arguments{const_cast<char*>(program.c_str()),    const_cast<char*>("--victim"),
                                 const_cast<char*>(dataFolder.c_str()), const_cast<char*>("--seed"),
                                 const_cast<char*>(seedText.c_str()),   nullptr};
    pid_t victim = 0;
    const int failure = posix_spawn(&victim, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Demand(failure == 0, "No process could be started: {}", std::strerror(failure));
    return victim;
}

// Gives the wallet of the victim's last finished write.
double LetPlayAndKill(const std::string& dataFolder, Random& random) {
    int ends[2] = {};
    Demand(pipe2(ends, O_CLOEXEC) == 0, "No pipe could be made.");
    const std::uint64_t seed = random.Bits();
    const pid_t victim = StartVictim(dataFolder, seed, ends[1]);
    close(ends[1]);

    double written = 0;
    const auto listen = [&] { return read(ends[0], &written, sizeof written) > 0; };
    listen();
    std::this_thread::sleep_for(std::chrono::microseconds(random.Integer(0, kLongestLifeMicroseconds)));
    kill(victim, SIGKILL);
    int status = 0;
    waitpid(victim, &status, 0);
    while (listen()) {
    }
    close(ends[0]);
    Demand(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "The game ended by itself, with seed {}.", seed);
    return written;
}

void CheckSlot(const std::string& dataFolder, double written) {
    Profile::Current().dataFolder = dataFolder;
    Profile::Current().assetFolder = Testing::ShippedAssetFolder();
    ResetModel();
    const std::optional<RodedSavedRun> saved = Testing::SavedRun();
    Demand(RodedSaveStore::LastError().empty(), "The slot is unreadable: {}", RodedSaveStore::LastError());
    const double wallet = saved && saved->active ? saved->campaign->wallet : 0;
    Demand(wallet >= written, "The slot holds {} coins, after a write of {} had finished.", wallet, written);
}

const Ordeal kKills("kills", [](const Effort& effort) {
    Random random(effort.seed);
    int runs = 0;
    int afterWrites = 0;
    for (; runs < effort.Rounds(1, 100) && !effort.OutOfTime(); ++runs) {
        const Testing::TemporaryFolder folder;
        double written = 0;
        for (int life = 0; life < kKillsPerRun; ++life) {
            written = std::max(written, LetPlayAndKill(folder.Path(), random));
            CheckSlot(folder.Path(), written);
            afterWrites += written > 0;
        }
    }
    return fmt::format("{} kills, {} of them with a run to lose", runs * kKillsPerRun, afterWrites);
});

}  // namespace
}  // namespace Tools
