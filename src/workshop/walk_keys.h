#pragma once

#include "engine/core/math/vector.h"
#include "quorvane.h"

namespace Quorvane {

/// What W, A, S, D and the arrows ask for: x to the right and y forward, each from -1 to 1.
Vector2 WalkKeyAxes();

}  // namespace Quorvane
