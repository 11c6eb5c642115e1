#pragma once

#include "engine/render/materials/material.h"

namespace Engine {

class GltfFile;

/// The file's materials, in its order. Each is on the standard lit shader unless its custom property "shader" names
/// another, and its "values" are set last. A missing shader or a bad image is logged, and the material does without.
std::vector<std::shared_ptr<Material>> ImportMaterials(const GltfFile& file);

}  // namespace Engine
