#pragma once

#include <vector>

#include "engine/core/math/shapes.h"
#include "engine/scene/scene_object.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakSword;

namespace RodedSwordCollision {

/// Replaces the boxes of the sword's body with ones that fit `model`, which hangs under it.
void Fit(OrnakSword& sword, const SceneObject& model);

/// Cuts the solid body into 1 to 24 slabs along its length and gives the box round each, from the bottom up, in the
/// model's space. A slab with nothing in it is left out.
std::vector<Bounds> BakeCollisionSlices(const Transform& model, int sliceCount);

/// Forgets the slices that were baked for forms that bring none.
void ResetAuthoredCache();

}  // namespace RodedSwordCollision

}  // namespace Quorvane
