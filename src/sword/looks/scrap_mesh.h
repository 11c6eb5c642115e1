#pragma once

#include "engine/render/meshes/mesh.h"
#include "quorvane.h"

namespace Quorvane {

/// What is left of a broken sword, lying in the xy plane. Its submeshes are the steel, the fresh bevels and the grip.
MeshData ScrapMesh();

}  // namespace Quorvane
