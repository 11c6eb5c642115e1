#pragma once

#include <span>
#include <vector>

#include "engine/core/math/maths.h"
#include "engine/core/random.h"
#include "quorvane.h"

/// What the synthesised clips are built from. Times are in seconds.
namespace Quorvane::Synthesis {

inline constexpr int kFullRate = 44100;
inline constexpr int kHalfRate = 22050;
inline constexpr float kTurn = 2 * kPi;

/// `count` samples of `wave(time)`, taken in order.
template <class Wave>
std::vector<float> Sample(int count, int rate, Wave&& wave) {
    std::vector<float> samples(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        samples[i] = wave(static_cast<float>(i) / static_cast<float>(rate));
    }
    return samples;
}

inline float Sine(float hertz, float time) {
    return std::sin(kTurn * hertz * time);
}

inline float Decay(float rate, float time) {
    return std::exp(-rate * time);
}

/// Rises from 0 to 1 over `seconds`, and is 0 before its time begins. Given the time that is left, it is a fade.
inline float Ramp(float time, float seconds) {
    return Clamp01(time / seconds);
}

/// In [-1, 1).
inline float WhiteNoise(Random& random) {
    return static_cast<float>(2 * random.PreciseValue() - 1);
}

/// A one-pole low-pass: each sample moves it by `share` towards its input.
struct Smoother {
    float share = 1;
    float value = 0;

    float Follow(float input) { return value += (input - value) * share; }
};

inline float SoftClip(float sample) {
    return static_cast<float>(std::tanh(double{sample}));
}

inline void Normalize(std::span<float> samples, float peak) {
    // Silence stays silence.
    float loudest = 0.001f;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    for (float& sample : samples) {
        sample = sample / loudest * peak;
    }
}

}  // namespace Quorvane::Synthesis
