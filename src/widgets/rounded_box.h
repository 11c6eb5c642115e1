#pragma once

#include "engine/core/math/shapes.h"
#include "quorvane.h"

namespace Quorvane {

/// For painting textures: how far the middle of a pixel lies outside a box with rounded corners. Inside it is negative.
inline float RoundedBoxDistance(int column, int row, const Rect& box, float radius) {
    const Vector2 offset = Vector2{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f} - box.Center();
    const Vector2 beyond{std::abs(offset.x) - box.width / 2 + radius, std::abs(offset.y) - box.height / 2 + radius};
    return std::min(std::max(beyond.x, beyond.y), 0.0f) +
           Vector2{std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f)}.Length() - radius;
}

}  // namespace Quorvane
