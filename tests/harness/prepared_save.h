#pragma once

#include <functional>

#include "harness/player.h"
#include "model/save/saved_run.h"

namespace Testing {

/// Quits, lets `edit` change the run that was saved, launches again and plays on from there.
void ContinueFromEditedSave(EngineHarness& harness, const std::function<void(Quorvane::RodedSavedRun&)>& edit);

/// The run in the first slot, as it stands on the disk.
std::optional<Quorvane::RodedSavedRun> SavedRun();

/// Whether that slot holds no run to go on with.
bool SlotIsEmpty();

}  // namespace Testing
