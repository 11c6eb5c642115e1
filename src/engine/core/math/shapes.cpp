/*
 * Answers questions about boxes stored as a centre and half sizes. Most work goes through the low
 * and high corners, axis by axis, while a transform works on the centre and half sizes directly.
 */
#include "engine/core/math/shapes.h"

namespace Engine {

std::array<Vector3, 8> Bounds::Corners() const {
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] = center + Scale(extents, {i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    }
    return corners;
}

void Bounds::Include(const Bounds& other) {
    *this = FromCorners(Engine::Min(Min(), other.Min()), Engine::Max(Max(), other.Max()));
}

bool Bounds::Intersects(const Bounds& other) const {
    for (int axis = 0; axis < 3; ++axis) {
        // Written as a negation so that a NaN coordinate counts as no overlap.
        if (!(Min()[axis] <= other.Max()[axis] && Max()[axis] >= other.Min()[axis])) {
            return false;
        }
    }
    return true;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Engine::Min(Engine::Max(point, Min()), Max());
}

// Narrows the stretch of ray that lies between both faces on each axis. For a box from -1 to 1 and
// a ray from x = -3 with direction 1, x gives 2 to 4. Starting at 0 rules out boxes behind the
// ray.
std::optional<float> Bounds::Intersect(const Ray& ray) const {
    float enter = 0;
    float leave = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toLow = Min()[axis] - ray.origin[axis];
        const float toHigh = Max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A ray parallel to the faces never crosses them, so it misses unless it starts between
        // them. Dividing could give 0 / 0.
        if (speed != 0) {
            enter = std::max(enter, std::min(toLow / speed, toHigh / speed));
            leave = std::min(leave, std::max(toLow / speed, toHigh / speed));
        } else if (toLow > 0 || toHigh < 0) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Absolute columns add up the farthest reach on each axis: a unit half size turned 45 degrees
    // about y reaches 1.414 along x.
    return {matrix.Point(center), Abs(matrix.columns[0].Xyz()) * extents.x + Abs(matrix.columns[1].Xyz()) * extents.y +
                                      Abs(matrix.columns[2].Xyz()) * extents.z};
}

}  // namespace Engine
