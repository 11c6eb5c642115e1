/*
 * Plays on while the disk refuses writes, and checks that the saved run survives and that saving
 * resumes. One game serves for all rounds, each with a full disk and then a read-only folder.
 * PlayThrough creates the fault as a local object, so the trouble lasts exactly as long as its
 * block.
 */
#include <csignal>

#include <sys/resource.h>

#include "engine/core/io/files.h"
#include "engine/core/random.h"
#include "harness/gui_probe.h"
#include "harness/prepared_save.h"
#include "localization/localization.h"
#include "model/save/envelope.h"
#include "model/save/save_slots.h"
#include "model/save/save_store.h"
#include "soak/ordeal.h"
#include "support/failing_files.h"

namespace Tools {
namespace {

using namespace Quorvane;

// Fewer bytes than any run takes.
constexpr int kMostRoomLeft = 1000;

// Long enough for every checkpoint and every retry to come round.
constexpr double kRetrySeconds = 12;

/// The system lets no file grow past a size, so that real writes break off half-way.
class FullDisk {
public:
    explicit FullDisk(int bytes) {
        // By default this signal ends the process. Once it is ignored, a write past the limit
        // fails with an error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. The hard one keeps its value, so the destructor can
        // raise the soft limit again without special rights.
        const rlimit tight{static_cast<rlim_t>(bytes), usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

std::string SlotOnDisk() {
    return RodedSaveStore::ReadPayload(
        RodedSaveStore::DocumentPath(RodedSaveStore::Root(), RodedSaveSlots::Document(1)));
}

bool MenuShowsSaveError(Testing::EngineHarness& game) {
    game.Press(Key::Escape);
    game.Run(0.5);
    const bool shown = Testing::FindText(RodedLocalization::T("menu2.saveError")).has_value();
    game.Press(Key::Escape);
    game.Run(0.5);
    return shown;
}

template <class Fault, class... Arguments>
void PlayThrough(Testing::EngineHarness& game, Arguments... arguments) {
    Testing::Player player(game);
    Demand(player.Room().SaveRunNow(), "A sound disk took no save.");
    const std::string before = SlotOnDisk();
    {
        const Fault fault(arguments...);
        // The same game is used round after round, so missed tributes are cleared to keep the run
        // from being lost.
        player.Run().missedTributes = 0;
        // The wallet now differs from the saved one, so the last check cannot pass on the old
        // save.
        player.Run().wallet += 1;
        player.GetOnWithTheDay();
        game.Run(kRetrySeconds);
        Demand(MenuShowsSaveError(game), "The menu does not say that saving fails.");
        Demand(SlotOnDisk() == before, "The saved run has changed.");
    }
    game.Run(kRetrySeconds);
    // The settings are written as the menu closes, so their error stands until it has been visited once more.
    MenuShowsSaveError(game);
    const bool stillShown = MenuShowsSaveError(game);
    Demand(!stillShown, "The menu still says that saving fails: {}", RodedSaveStore::LastError());
    Demand(Testing::SavedRun().value().campaign->wallet == player.Run().wallet, "Saving has not resumed.");
}

const Ordeal kDisk("disk", [](const Effort& effort) {
    Random random(effort.seed);
    Testing::GameHarness game({.scene = "workshop", .seed = effort.seed});
    Testing::Player(game).StartGame();
    int rounds = 0;
    for (; rounds < effort.Rounds(2, 50) && !effort.OutOfTime(); ++rounds) {
        // A limit of 0 lets no byte be written, and one of 600 breaks a longer file off after 600.
        PlayThrough<FullDisk>(game, random.Integer(0, kMostRoomLeft));
        PlayThrough<Testing::ReadOnlyFolder>(game);
    }
    return fmt::format("{0} full disks and {0} read-only folders", rounds);
});

}  // namespace
}  // namespace Tools
