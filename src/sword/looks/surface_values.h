#pragma once

#include "engine/render/materials/property_block.h"
#include "quorvane.h"

/// The values that all of a sword's lit shaders have.
namespace Quorvane::SurfaceValues {

inline const PropertyName kBaseColor = "_BaseColor";
inline const PropertyName kEmissionColor = "_EmissionColor";
inline const PropertyName kMetallic = "_Metallic";
inline const PropertyName kSmoothness = "_Smoothness";

}  // namespace Quorvane::SurfaceValues
