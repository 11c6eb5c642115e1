#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, this is defined for an inverted range: a value below `low` gives `low`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// Every `Lerp` of the engine holds `t` to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// How far `value` lies from `from` towards `to`, in 0..1. An empty range gives 0.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Eases a progress in and out. It is held to 0..1 first.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

inline float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

/// The share of the remaining distance that an exponential approach at `rate` per second covers in `seconds`.
inline float ApproachFactor(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// Wraps `value` into 0..length, also from below zero.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

/// Maps an angle in degrees into (-180, 180].
inline float SignedDegrees(float degrees) {
    const float wrapped = Repeat(degrees, 360);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

/// Cuts off the fraction. It saturates where a cast would be undefined, and NaN gives 0.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

}  // namespace Engine
