#pragma once

#include "engine/host/program.h"
#include "quorvane.h"

namespace Quorvane {

/// The game with its load sequence, for the window or a test to run.
Program GameProgram();

}  // namespace Quorvane
