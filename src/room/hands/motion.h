#pragma once

#include "engine/scene/transform.h"
#include "quorvane.h"

namespace Quorvane {

/// How long a thing takes on its way, and how high above the straight line it rises.
struct Flight {
    float seconds = 0;
    float arc = 0;
};

/// Detaches `moving` and carries it to the pose of `destination`, which it follows if that moves meanwhile.
Routine Move(Handle<Transform> moving, Handle<Transform> destination, Flight flight);

}  // namespace Quorvane
