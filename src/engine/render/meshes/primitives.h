#pragma once

#include "engine/render/meshes/mesh.h"

namespace Engine {

/// All are centred on the origin. The cube, the sphere and the quad are 1 across; the quad faces -z. The cylinder and
/// the capsule are 1 across and 2 tall.
enum class Primitive { Cube, Sphere, Quad, Cylinder, Capsule };

/// The one mesh that all primitives of a kind share: copy it before changing it.
const std::shared_ptr<Mesh>& PrimitiveMesh(Primitive primitive);

}  // namespace Engine
