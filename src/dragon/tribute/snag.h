#pragma once

#include "dragon/tribute/haul.h"
#include "engine/core/math/shapes.h"

namespace Quorvane {

class RodedDragonTribute;

/// The claw pulls, the largest of the `catching` boxes strikes the bars, and after a pause the dragon tears them open.
/// There must be at least one box, and `haul` must outlive the routine.
Routine SnaggedCollection(RodedDragonTribute& dragon, const Haul& haul, std::span<const Bounds> catching);

}  // namespace Quorvane
