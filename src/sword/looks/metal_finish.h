#pragma once

#include "engine/render/materials/material.h"
#include "quorvane.h"

namespace Quorvane::RodedMetalFinish {

/// Metallic enough to be tempered, and to take the furnace's heat.
bool IsMetal(const Material& material);

/// Moves a plain metal to the tempered shader, as worn steel or, by its name, as bright metal. Gems, enamel and metals
/// with a finish of their own stay as they are.
void Configure(Material& material);

}  // namespace Quorvane::RodedMetalFinish
