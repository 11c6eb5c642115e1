#pragma once

#include <array>
#include <span>

#include "engine/audio/mix/reverb_settings.h"

namespace Engine {

/// A few early echoes, then a tail from eight delay lines that feed one another. It holds all its memory itself, some
/// 300 KB, so make one only where it is needed.
class Reverb {
public:
    void Process(std::span<float> stereo, const ReverbSettings& settings);

private:
    static constexpr int kDiffusers = 4;
    static constexpr int kTailLines = 8;

    template <unsigned Length>
    class DelayLine {
    public:
        /// What was pushed `delay` pushes ago.
        float Tap(int delay) const { return samples[(head - static_cast<unsigned>(delay)) % Length]; }
        void Push(float sample) { samples[head++ % Length] = sample; }

    private:
        std::array<float, Length> samples{};
        unsigned head = 0;
    };

    struct Tuning;
    struct Stereo {
        float left = 0;
        float right = 0;
    };

    float Colour(float sample, const Tuning& tuning);
    Stereo Reflections(const Tuning& tuning) const;
    float Diffuse(float sample, const Tuning& tuning);
    Stereo Tail(float sample, const Tuning& tuning);

    float belowHigh = 0;
    float belowLow = 0;
    DelayLine<32768> arrivals;
    std::array<DelayLine<1024>, kDiffusers> diffusers;
    std::array<DelayLine<4096>, kTailLines> lines;
    std::array<float, kTailLines> damped{};
};

}  // namespace Engine
