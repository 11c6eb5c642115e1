#pragma once

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "model/save/saved_run.h"

namespace Quorvane {

class OrnakRodedRoom;

/// Rebuilds the room from a valid document, and then picks up whatever offer or rescue it was saved in the middle of.
/// The room must have just been reset.
Routine RestoreSavedRun(Handle<OrnakRodedRoom> room, RodedSavedRun saved);

}  // namespace Quorvane
