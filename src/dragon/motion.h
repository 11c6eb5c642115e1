#pragma once

#include "engine/core/math/quaternion.h"
#include "engine/scene/routine.h"
#include "quorvane.h"

namespace Quorvane {

/// A tween without easing, for the dragon's movements, which bring curves of their own.
inline Routine SnatchTween(float seconds, std::function<void(float)> tick) {
    return Tween(seconds, std::move(tick), Ease::Linear);
}

/// Rises from 0 to 1 and falls back as `progress` goes from 0 to 1.
inline float Arch(float progress) {
    return std::sin(kPi * progress);
}

/// Starts at full speed and comes gently to rest.
constexpr float Lunge(float progress) {
    return 1 - (1 - progress) * (1 - progress) * (1 - progress);
}

/// Calls `tick` with the game time that has passed, at once and in every later frame for as long as that is below
/// `seconds`.
Routine During(float seconds, std::function<void(float)> tick);

/// `pose`, moved and turned along its own axes.
inline Pose Jolted(const Pose& pose, Vector3 offset, Vector3 degrees) {
    return {pose.position + pose.rotation * offset, pose.rotation * Quaternion::Euler(degrees)};
}

}  // namespace Quorvane
