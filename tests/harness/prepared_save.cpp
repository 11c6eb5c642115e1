/*
 * Rewrites the document of slot 1 while the title is up, so that the strike which follows starts
 * play from the edited run.
 */
#include "harness/prepared_save.h"

#include "model/save/save_slots.h"
#include "model/save/save_store.h"

namespace Testing {

using namespace Quorvane;

void ContinueFromEditedSave(EngineHarness& harness, const std::function<void(RodedSavedRun&)>& edit) {
    harness.Restart();
    Player player(harness);
    player.WaitForTitle();
    // An unreadable slot throws here, since an edit needs a run that was saved before.
    RodedSavedRun saved = SavedRun().value();
    edit(saved);
    if (!RodedSaveStore::Write(RodedSaveSlots::Document(1), saved)) {
        throw std::runtime_error("The edited save was refused: " + RodedSaveStore::LastError());
    }
    player.StrikeTitle();
    player.WaitUntilFree();
}

std::optional<RodedSavedRun> SavedRun() {
    return RodedSaveStore::Read<RodedSavedRun>(RodedSaveSlots::Document(1));
}

bool SlotIsEmpty() {
    return !SavedRun().value_or(RodedSavedRun{}).active;
}

}  // namespace Testing
