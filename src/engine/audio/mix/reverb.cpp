/*
 * Adds a room's echoes, made from a mono mix of the input, to the dry stereo. Each frame is
 * coloured and pushed into one long delay line. The early echoes tap that line directly; the tail
 * taps it later, blurs the sample through the diffusers and feeds eight recirculating lines. Gains
 * and delays are worked out once per call, while the lines and filter states carry over, so a tail
 * rings on between calls.
 */
#include "engine/audio/mix/reverb.h"

#include "engine/audio/mix/format.h"
#include "engine/core/math/maths.h"

namespace Engine {
namespace {

// These two limits keep the taps inside the 32768 samples of `arrivals`: at most 14400 + 4800
// frames back for the tail, and 14400 + 1873 for the last echo.
constexpr float kLongestReflectionsDelay = 0.3f;
constexpr float kLongestReverbDelay = 0.1f;
constexpr float kShortestDecay = 0.1f;
constexpr float kLeastHighDecayRatio = 0.1f;
constexpr float kStrongestDiffusion = 0.68f;

// The shares of one-pole low-passes at 5 kHz and 250 Hz.
constexpr float kHighCorner = 0.48f;
constexpr float kLowCorner = 0.032f;

// Lengths in frames. They are primes, so that the echoes do not pile up on one another.
constexpr std::array kDiffuserLengths{229, 173, 613, 443};
constexpr std::array kLineLengths{1553, 1811, 2113, 2437, 2749, 3089, 3463, 3877};

struct Echo {
    int delay;
    StereoGain gain;
};

constexpr std::array<Echo, 5> kEchoes{{
    {0, {0.66f, 0.30f}},
    {331, {-0.24f, 0.62f}},
    {757, {0.52f, -0.22f}},
    {1291, {0.20f, 0.54f}},
    {1873, {-0.42f, -0.40f}},
}};

float FromMillibels(float level) {
    // 100 millibels make a decibel and 20 decibels a factor of ten, hence 2000: -600 gives
    // 10^-0.3, about 0.5.
    return std::pow(10.0f, level / 2000);
}

int DelayFrames(float seconds, float longest) {
    // At least 1, because the newest sample is one push back; a tap of 0 would read the oldest.
    return std::max(1, TruncateToInt(Clamp(seconds, 0, longest) * kMixRate));
}

// The gain which, applied once per trip of `frames`, comes to 0.001 (60 dB down) after
// `decayTime`: 2749 frames at 1.5 s give about 0.77.
float GainPerPass(int frames, float decayTime) {
    return std::pow(0.001f, static_cast<float>(frames) / (decayTime * kMixRate));
}

}  // namespace

struct Reverb::Tuning {
    explicit Tuning(const ReverbSettings& settings);

    float dry;
    float high;
    float low;
    float reflections;
    float tail;
    float diffusion;
    // Must stay declared before `tailDelay`, which is initialised from it.
    int reflectionsDelay;
    int tailDelay;
    std::array<int, kTailLines> lengths{};
    std::array<float, kTailLines> lowFeedback{};
    std::array<float, kTailLines> highFeedback{};
};

Reverb::Tuning::Tuning(const ReverbSettings& settings)
    : dry(FromMillibels(settings.dryLevel)),
      high(FromMillibels(settings.roomHigh)),
      low(FromMillibels(settings.roomLow)),
      reflections(FromMillibels(settings.room + settings.reflectionsLevel)),
      tail(FromMillibels(settings.room + settings.reverbLevel)),
      diffusion(kStrongestDiffusion * Clamp01(settings.diffusion / 100)),
      reflectionsDelay(DelayFrames(settings.reflectionsDelay, kLongestReflectionsDelay)),
      tailDelay(reflectionsDelay + DelayFrames(settings.reverbDelay, kLongestReverbDelay)) {
    const float decay = std::max(kShortestDecay, settings.decayTime);
    const float highDecay = decay * std::max(kLeastHighDecayRatio, settings.highDecayRatio);
    const float size = Lerp(0.4f, 1, settings.density / 100);
    for (int i = 0; i < kTailLines; ++i) {
        lengths[i] = RoundToInt(static_cast<float>(kLineLengths[i]) * size);
        lowFeedback[i] = GainPerPass(lengths[i], decay);
        highFeedback[i] = GainPerPass(lengths[i], highDecay);
    }
    // A longer decay stores more energy in the lines. Taking that out again makes the level mean the same in any room.
    const float typicalFeedback = lowFeedback[kTailLines / 2];
    // With a typical feedback of 0.77 the tail is scaled by sqrt((1 - 0.59) * 2 / 8), about 0.32.
    tail *= std::sqrt((1 - typicalFeedback * typicalFeedback) * kMixChannels / kTailLines);
}

void Reverb::Process(std::span<float> stereo, const ReverbSettings& settings) {
    const Tuning tuning(settings);
    for (std::size_t i = 0; i < stereo.size(); i += kMixChannels) {
        arrivals.Push(Colour((stereo[i] + stereo[i + 1]) / 2 + kDenormalGuard, tuning));
        const Stereo early = Reflections(tuning);
        const Stereo late = Tail(Diffuse(arrivals.Tap(tuning.tailDelay), tuning), tuning);
        stereo[i] = stereo[i] * tuning.dry + early.left * tuning.reflections + late.left * tuning.tail;
        stereo[i + 1] = stereo[i + 1] * tuning.dry + early.right * tuning.reflections + late.right * tuning.tail;
    }
}

float Reverb::Colour(float sample, const Tuning& tuning) {
    belowHigh += (sample - belowHigh) * kHighCorner;
    belowLow += (belowHigh - belowLow) * kLowCorner;
    // The three bands add up to the input again when both gains are 1.
    return (sample - belowHigh) * tuning.high + (belowHigh - belowLow) + belowLow * tuning.low;
}

Reverb::Stereo Reverb::Reflections(const Tuning& tuning) const {
    Stereo sum;
    for (const Echo& echo : kEchoes) {
        const float sample = arrivals.Tap(tuning.reflectionsDelay + echo.delay);
        sum.left += sample * echo.gain.left;
        sum.right += sample * echo.gain.right;
    }
    return sum;
}

float Reverb::Diffuse(float sample, const Tuning& tuning) {
    for (int i = 0; i < kDiffusers; ++i) {
        const float delayed = diffusers[i].Tap(kDiffuserLengths[i]);
        const float stored = sample + delayed * tuning.diffusion;
        diffusers[i].Push(stored);
        // Feeding forward what was fed back, with the sign turned, makes an all-pass: it smears
        // the sample in time but leaves its spectrum level.
        sample = delayed - stored * tuning.diffusion;
    }
    return sample;
}

Reverb::Stereo Reverb::Tail(float sample, const Tuning& tuning) {
    std::array<float, kTailLines> outputs{};
    float sum = 0;
    for (int i = 0; i < kTailLines; ++i) {
        const float delayed = lines[i].Tap(tuning.lengths[i]);
        damped[i] += (delayed - damped[i]) * kHighCorner;
        outputs[i] = damped[i] * tuning.lowFeedback[i] + (delayed - damped[i]) * tuning.highFeedback[i];
        sum += outputs[i];
    }
    // A Householder reflection spreads each line over all the others and keeps their energy.
    const float shared = sum * 2 / kTailLines;
    // The pushes wait until all lines have been read, since each needs the sum of all. Taking the
    // next line's output also moves sound from line to line.
    for (int i = 0; i < kTailLines; ++i) {
        lines[i].Push(outputs[(i + 1) % kTailLines] - shared + (i % 2 == 0 ? sample : -sample));
    }
    // Each ear hears four lines that the other does not, with mixed signs, so the two sides
    // differ.
    return {outputs[0] - outputs[2] + outputs[5] - outputs[7], outputs[1] - outputs[3] + outputs[4] - outputs[6]};
}

}  // namespace Engine
