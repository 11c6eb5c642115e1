#include <stdexcept>

#include "bench/figure.h"
#include "harness/player.h"
#include "harness/prepared_save.h"
#include "model/save/save_store.h"
#include "room/room.h"

namespace Tools {
namespace {

using namespace Quorvane;

constexpr int kSwordCount = 30;
constexpr int kSwordGrade = 8;
constexpr int kCheckpoints = 500;
constexpr int kSettlingCheckpoints = 5;

// A crowded workshop: the day's swords and many more, all struck a few times, on the floor.
void Crowd(RodedSavedRun& saved) {
    saved.campaign->round = 2;
    saved.swords.resize(kSwordCount, saved.swords.front());
    for (int i = 0; i < kSwordCount; ++i) {
        RodedSavedSword& sword = saved.swords[i];
        sword.serial = i + 1;
        sword.grade = sword.highestVisualGrade = kSwordGrade;
        sword.strikes = kSwordGrade;
        sword.supplyLandingSlot = i;
    }
}

// The main thread's share of one of the room's own checkpoints: the room's capture of its live state, the validation
// and the serialisation. The file is written in the background, and the wait for it is left out of the time.
const Figure kCheckpoint("checkpoint_ms", [](Stage& stage) {
    Testing::GameHarness& game = stage.Start({.scene = "workshop"});
    Testing::Player(game).StartGame();
    Testing::ContinueFromEditedSave(game, Crowd);
    RunSaver& saver = static_cast<OrnakRodedRoom&>(Testing::Player(game).Room()).saver;
    if (std::ssize(saver.CaptureRun().swords) != kSwordCount) {
        throw std::logic_error("The crowded workshop was not restored.");
    }
    // The first captures tell the codex of new forms, and its own save then keeps the store busy for a moment.
    for (int tries = 0; tries < kSettlingCheckpoints && !saver.TryQueueRunCheckpoint(); ++tries) {
        RodedSaveStore::FlushDeferred();
    }
    const double milliseconds = MedianMilliseconds(
        kCheckpoints,
        [&] {
            if (!saver.TryQueueRunCheckpoint()) {
                throw std::logic_error("The checkpoint was refused.");
            }
        },
        [] { RodedSaveStore::FlushDeferred(); });
    RodedSaveStore::FlushDeferred();
    return milliseconds;
});

}  // namespace
}  // namespace Tools
