/*
 * Supplies the small vector types and the arithmetic that rotations, matrices and shapes are built
 * on. Vectors are plain values: operators return new ones, and the compound forms assign the
 * result of the plain ones. Lengths below a shared threshold count as no direction, and
 * normalising then gives exact zero, which callers can test with ==. Free functions handle
 * products, blending and stepping.
 */
#pragma once

#include "engine/core/data/fields.h"
#include "engine/core/math/maths.h"

namespace Engine {

/// Vectors shorter than this have no direction: normalising one gives zero.
inline constexpr float kShortestDirection = 1e-5f;

struct Vector2 {
    float x = 0;
    float y = 0;
    ENGINE_FIELDS(Vector2, x, y)

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    Vector2 Normalized() const {
        const float length = Length();
        // The comparison also fails for a NaN length, so that gives zero too.
        return length > kShortestDirection ? *this / length : Vector2{};
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    bool operator==(const Vector2&) const = default;
};

/// Left-handed: x right, y up, z forward, in metres. `==` is exact; see `SamePosition`.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    ENGINE_FIELDS(Vector3, x, y, z)

    static constexpr Vector3 Uniform(float value) { return {value, value, value}; }

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    Vector3 Normalized() const {
        const float length = Length();
        return length > kShortestDirection ? *this / length : Vector3{};
    }
    // One NaN or infinite component is enough to fail.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    // There is no range check: an index other than 0 or 1 means z, so callers keep to 0..2.
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    // Compares component by component, so 0 equals -0, and a vector holding NaN does not even
    // equal itself.
    bool operator==(const Vector3&) const = default;
};

// Matrix4 is made of four of these, is bit-cast to glm and hands out a pointer to its first float.
// The four floats must therefore stay in this order with nothing between them. When a matrix is
// applied, w scales the translation: 1 for a point, 0 for a direction.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    ENGINE_FIELDS(Vector4, x, y, z, w)

    constexpr Vector3 Xyz() const { return {x, y, z}; }

    constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    bool operator==(const Vector4&) const = default;
};

// Crossing any two of these axes in cyclic order gives the third: kRight with kUp gives kForward,
// and kUp with kForward gives kRight.
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kUnitScale{1, 1, 1};

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// For unit vectors this is the cosine of the angle between them, negative once they are more than
// 90 degrees apart.
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Swapping the arguments flips the result. Parallel vectors give zero, so code that needs an axis
// from it must handle that case.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// Multiplies axis by axis.
constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

inline Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

// Signs count: (-5, 1, 2) gives 2. Pass the vector through Abs first to compare magnitudes.
constexpr float LargestAxis(Vector3 v) {
    return std::max({v.x, v.y, v.z});
}

inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}

inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

/// True for points within about a hundredth of a millimetre.
constexpr bool SamePosition(Vector3 a, Vector3 b) {
    // Comparing squares avoids the root, which also lets this be constexpr; 1e-5 metres squared is
    // 1e-10.
    return (a - b).LengthSquared() < 9.9999994e-11f;
}

constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

// A t outside 0..1 carries on along the line: from 0 to 10, 1.5 gives 15.
constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}

constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Works for a vector type that has Length and scales by a float. (3, 4, 0) held to 2.5 has length
// 5, so it is halved to (1.5, 2, 0). For a limit of 0 or more, a zero vector is returned before
// the division.
template <class Vector>
Vector ClampLength(Vector v, float maxLength) {
    const float length = v.Length();
    return length > maxLength ? v * (maxLength / length) : v;
}

// Moving from the origin towards (10, 0, 0) by 4 gives (4, 0, 0). Within one step it returns the
// target itself, so it never overshoots and arrival can be tested with ==.
inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = Distance(current, target);
    // The zero test matters for a negative step, which moves away from the target: the first test
    // then fails even at distance 0, and the division would be by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

/// What remains of `v` without its part along `normal`.
inline Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    // The normal may have any length. If it is too short to have a direction, the unit is zero and
    // v comes back unchanged.
    const Vector3 unit = normal.Normalized();
    return v - unit * Dot(v, unit);
}

/// In degrees, 0..180.
inline float Angle(Vector3 a, Vector3 b) {
    // Both arguments grow with the two lengths alike, so neither vector needs normalising: (1, 0,
    // 0) and (0, 2, 0) give atan2(2, 0), which is 90. A zero vector gives 0. Unlike acos, this
    // cannot leave its domain through rounding.
    return std::atan2(Cross(a, b).Length(), Dot(a, b)) * kRadiansToDegrees;
}

}  // namespace Engine
