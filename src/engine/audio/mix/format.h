#pragma once

#include <span>

namespace Engine {

/// The mixer always works in interleaved stereo at this rate; the device converts if it must.
inline constexpr int kMixRate = 48000;
inline constexpr int kMixChannels = 2;

/// Added inside feedback loops. A dying echo would otherwise end in denormal numbers, which are many times slower.
inline constexpr float kDenormalGuard = 1e-20f;

/// Changes interleaved samples in place, on the audio thread. It must not lock, allocate or touch the scene.
using SampleFilter = void (*)(std::span<float> samples, int channels) noexcept;

struct StereoGain {
    float left = 0;
    float right = 0;

    constexpr StereoGain operator*(float factor) const { return {left * factor, right * factor}; }
    constexpr bool Silent() const { return left == 0 && right == 0; }
};

}  // namespace Engine
