#pragma once

#include "engine/scene/scene_object.h"
#include "quorvane.h"

namespace Quorvane {

/// Hangs a dragon-scale ward on a sword, with nothing to collide with. Null when its model is missing.
SceneObject* CreateWard(std::string name, Transform& parent, const Pose& localPose, float scale);

}  // namespace Quorvane
