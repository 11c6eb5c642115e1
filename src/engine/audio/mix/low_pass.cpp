/*
 * Filters interleaved stereo in place, one two-pole filter per side, solving both integrators
 * together for each sample; their states carry over between calls.
 */
#include "engine/audio/mix/low_pass.h"

#include "engine/core/math/maths.h"

namespace Engine {
namespace {

constexpr float kLowestCutoff = 10;
constexpr float kHighestCutoff = 22000;
constexpr float kLeastResonance = 0.5f;
constexpr float kMostResonance = 10;

}  // namespace

void LowPass::Process(std::span<float> stereo, LowPassSettings settings) {
    // The tangent makes up for the way the bilinear transform squeezes frequencies. The upper
    // limit stays below 24000 Hz, half the rate, where the tangent has its pole.
    const float warped = std::tan(kPi * Clamp(settings.cutoff, kLowestCutoff, kHighestCutoff) / kMixRate);
    const float damping = 1 / Clamp(settings.resonance, kLeastResonance, kMostResonance);
    const float bandShare = 1 / (1 + warped * (warped + damping));
    const float crossShare = warped * bandShare;
    const float inputShare = warped * crossShare;

    // Copies can stay in registers; the members could be among the samples, for all the compiler knows.
    auto bands = band;
    auto lows = low;
    for (std::size_t frame = 0; frame < stereo.size(); frame += kMixChannels) {
        for (std::size_t side = 0; side < kMixChannels; ++side) {
            const float input = stereo[frame + side] - lows[side];
            const float bandOut = bandShare * bands[side] + crossShare * input;
            const float lowOut = lows[side] + crossShare * bands[side] + inputShare * input;
            // Each state moves to its mirror image about the output, as the trapezoidal rule asks,
            // so both outputs must be worked out from the old states first.
            bands[side] = 2 * bandOut - bands[side] + kDenormalGuard;
            lows[side] = 2 * lowOut - lows[side];
            stereo[frame + side] = lowOut;
        }
    }
    band = bands;
    low = lows;
}

}  // namespace Engine
