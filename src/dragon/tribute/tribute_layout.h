#pragma once

#include <span>

#include "engine/core/math/shapes.h"
#include "quorvane.h"

/// Where offered swords lie on the rest, in the window's frame.
namespace Quorvane::RodedTributeLayout {

inline constexpr float Left = -0.44f;
inline constexpr float Right = 0.88f;

/// The back edge is the one next to the window.
inline constexpr float Back = -0.2f;
inline constexpr float Front = -0.765f;
inline constexpr float Surface = 1.115f;
inline constexpr float Gap = 0.025f;

/// The centre for a box of that size: as near to the window as there is room, and otherwise on top of the rest.
Vector3 Place(Vector3 size, std::span<const Bounds> occupied);

}  // namespace Quorvane::RodedTributeLayout
