#pragma once

#include "quorvane.h"

namespace Quorvane {

/// Gives scene files and models the names of the game's components.
void RegisterGameComponents();

}  // namespace Quorvane
