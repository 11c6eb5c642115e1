#pragma once

#include "engine/core/math/vector.h"

namespace Engine {

/// A rotation; the default is none. All angles are degrees. In `a * b`, `b` turns first.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
    ENGINE_FIELDS(Quaternion, x, y, z, w)

    /// No rotation at all but the mark of one that was never set, as saved records hold it by default.
    static constexpr Quaternion Zero() { return {0, 0, 0, 0}; }

    /// Turns about z, then x, then y. Positive pitch looks down and positive yaw looks right.
    static Quaternion Euler(float pitch, float yaw, float roll);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    /// Points z along `forward` with y as near to `up` as can be. A zero `forward` gives no rotation.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

    /// The shortest turn that takes the direction `from` to the direction `to`.
    static Quaternion FromTo(Vector3 from, Vector3 to);

    /// Pitch, yaw and roll, each in [0, 360).
    Vector3 EulerAngles() const;

    /// What has no length or is not finite becomes no rotation.
    Quaternion Normalized() const;

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = 2 * Cross(axis, v);
        return v + w * twice + Cross(axis, twice);
    }
    bool operator==(const Quaternion&) const = default;
};

constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// True within about a sixth of a degree. A quaternion and its negation count as different.
constexpr bool SameRotation(Quaternion a, Quaternion b) {
    return Dot(a, b) > 0.999999f;
}

/// The turn between two rotations, 0..180.
float Angle(Quaternion a, Quaternion b);

/// Goes the short way round, with `t` held to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);

/// A place and a rotation.
struct Pose {
    Vector3 position;
    Quaternion rotation;
};

inline Pose Lerp(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t)};
}

}  // namespace Engine
