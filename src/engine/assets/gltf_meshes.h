#pragma once

#include "engine/render/meshes/mesh.h"

namespace Engine {

class GltfFile;

/// One of the file's meshes in game space, with a submesh for each of its primitives.
std::shared_ptr<Mesh> ImportMesh(const GltfFile& file, int index);

}  // namespace Engine
