/*
 * Builds rotations from angles, axes and directions, and turns them back into angles. Most
 * builders end in AngleAxis, which gives no rotation for an axis without direction, so the others
 * can pass on a vanished axis. Conversions to glm reorder the components, since its constructor
 * takes w first here.
 */
#include "engine/core/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

// Beyond this sine of the pitch, yaw and roll turn about the same axis and cannot be told apart.
constexpr double kGimbalLockSine = 0.9999995;

glm::quat ToGlm(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

float PositiveDegrees(double radians) {
    const float degrees = Repeat(static_cast<float>(radians) * kRadiansToDegrees, 360);
    // Rounding can make Repeat return 360 itself, as for a tiny negative angle, and the range must
    // stay below 360.
    return degrees < 360 ? degrees : 0;
}

}  // namespace

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3{}) {
        return {};
    }
    const float half = degrees * kDegreesToRadians / 2;
    const Vector3 part = unit * std::sin(half);
    return {part.x, part.y, part.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    if (z == Vector3{}) {
        return {};
    }
    // Up crossed with forward gives right in these left-handed axes. It vanishes when the two are
    // parallel, and then any roll will do.
    const Vector3 x = Cross(up.Normalized(), z).Normalized();
    if (x == Vector3{}) {
        return FromTo(kForward, z);
    }
    const Vector3 y = Cross(z, x);
    return FromGlm(glm::quat_cast(glm::mat3(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z)));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    Vector3 axis = Cross(a, b);
    // Opposite directions have no cross product to turn about, so any perpendicular axis serves
    // for the half turn. Crossing with kRight would fail for a direction along x, hence the switch
    // to kUp.
    if (axis.Length() <= kShortestDirection && Dot(a, b) < 0) {
        axis = Cross(a, std::abs(a.x) < 0.9f ? kRight : kUp);
    }
    return AngleAxis(Angle(a, b), axis);
}

Vector3 Quaternion::EulerAngles() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(ToGlm(*this))));
    // This element is the height of the turned forward axis, which is minus the sine of the pitch.
    // The clamp keeps rounding from pushing asin outside its domain.
    const double sinePitch = Clamp(-m[2][1], -1, 1);
    if (std::abs(sinePitch) > kGimbalLockSine) {
        // Roll is set to 0 here and yaw takes the whole turn.
        return {PositiveDegrees(std::asin(sinePitch)), PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {PositiveDegrees(std::asin(sinePitch)), PositiveDegrees(std::atan2(m[2][0], m[2][2])),
            PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (!std::isfinite(length) || length <= kShortestDirection) {
        return {};
    }
    // Leaving a unit quaternion alone keeps a saved pose exactly as it was through any number of reloads.
    return Approximately(length, 1) ? *this : Quaternion{x / length, y / length, z / length, w / length};
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // The absolute w treats a quaternion and its negation as one rotation, which keeps the result
    // within 180.
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * kRadiansToDegrees;
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))).Normalized();
}

}  // namespace Engine
