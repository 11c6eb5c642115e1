#pragma once

#include <optional>

#include "engine/core/math/shapes.h"
#include "engine/scene/scene_object.h"
#include "quorvane.h"

namespace Quorvane::RodedSwordPickShape {

/// The nearest distance below `limit` at which the ray meets the box of one of the body meshes of `model`, which is a
/// form's model or a plain sword. It needs no collider, so it also finds a sword on the rack.
std::optional<float> Raycast(const SceneObject& model, const Ray& ray, float limit);

}  // namespace Quorvane::RodedSwordPickShape
