#pragma once

#include <array>

#include "engine/core/math/quaternion.h"

namespace Engine {

/// Column-major, as GL takes it, and applied to column vectors: in `a * b`, `b` acts first. The default is identity.
struct Matrix4 {
    std::array<Vector4, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    /// Scales, then rotates, then moves.
    static Matrix4 Compose(Vector3 position, Quaternion rotation = {}, Vector3 scale = kUnitScale);

    /// Projections from our left-handed view space (looking along +z) into GL's clip space.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    Vector3 Translation() const { return columns[3].Xyz(); }
    Vector3 Direction(Vector3 v) const {
        return columns[0].Xyz() * v.x + columns[1].Xyz() * v.y + columns[2].Xyz() * v.z;
    }
    Vector3 Point(Vector3 p) const { return Direction(p) + Translation(); }

    /// A matrix that flattens space has no inverse and gives all zeros.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;

    /// True when the matrix turns a shape inside out, and with it the winding of its triangles.
    bool Mirrors() const { return Dot(Cross(columns[0].Xyz(), columns[1].Xyz()), columns[2].Xyz()) < 0; }

    const float* Data() const { return &columns[0].x; }

    Vector4 operator*(Vector4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    Matrix4 operator*(const Matrix4& m) const {
        return {{*this * m.columns[0], *this * m.columns[1], *this * m.columns[2], *this * m.columns[3]}};
    }
    bool operator==(const Matrix4&) const = default;
};

}  // namespace Engine
