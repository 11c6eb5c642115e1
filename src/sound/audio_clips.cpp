// The clips that the sound director computes for itself.

#include <fmt/core.h>

#include "sound/audio.h"
#include "sound/synthesis.h"

namespace Quorvane {
namespace {

using namespace Synthesis;

struct Partial {
    float ratio;
    float amplitude;
};

struct Echo {
    std::size_t frames;
    float gain;
};

constexpr std::array<Partial, 6> kSteelPartials{
    {{1, 0.23f}, {2.13f, 0.19f}, {2.91f, 0.12f}, {4.39f, 0.085f}, {5.81f, 0.045f}, {8.21f, 0.026f}}};

// Left and right. They differ so that the blow has width.
constexpr std::array<Echo, 2> kImpactEchoes{{{1234, 0.105f}, {2029, 0.075f}}};
// Frames and seconds belong together: 52920 / 1.2 is 44100 a second. The closing fade is timed
// from the seconds, so changing one alone would misplace it.
constexpr int kImpactFrames = 52920;
constexpr float kImpactSeconds = 1.2f;
constexpr float kImpactPeak = 0.86f;
constexpr int kImpactSeed = 2801;

constexpr int kNoiseSeed = 852;

constexpr int kShopFrames = 34398;
constexpr float kShopSeconds = 0.78f;
constexpr float kShopPeak = 0.72f;
constexpr float kSwoopSeconds = 0.105f;
constexpr float kDingStart = 0.085f;
constexpr float kDingHertz = 1975.53f;
constexpr float kSparkleStart = 0.13f;

constexpr int kGreatFrames = 25357;
constexpr float kGreatSeconds = 1.15f;
constexpr std::array kGreatNotes{783.99f, 1174.66f, 1567.98f};
constexpr float kGreatNoteGap = 0.065f;

// Sums six sines whose ratios are mostly not whole numbers, which gives a metallic ring rather
// than a plain note. Each later one starts 0.2 radians further on and gets a larger decay rate,
// from 4.3 up to 16.8, so the high ones die first and the fundamental rings on.
float SteelRing(float fundamental, float t) {
    float sum = 0;
    for (float order = 0; const Partial& partial : kSteelPartials) {
        const float angle = 0.2f * order + t * kTurn * fundamental * partial.ratio;
        sum += partial.amplitude * std::sin(angle) * Decay(2.5f * order + 4.3f, t);
        ++order;
    }
    return sum;
}

// Each call draws from `random`, so the samples have to be taken in order for a seed to give the
// same blow again.
float HammerContact(Random& random, float t) {
    const float body = 0.29f * Sine(165, t) * Decay(38, t);
    const float click = 0.49f * WhiteNoise(random) * Decay(320, t);
    const float chirp = 0.12f * Sine(3500 - 4000 * t, t) * Decay(100, t);
    return body + click + chirp;
}

std::vector<float> WithStereoEchoes(std::span<const float> dry) {
    std::vector<float> stereo(dry.size() * 2);
    for (std::size_t frame = 0; frame < dry.size(); ++frame) {
        for (std::size_t side = 0; side < 2; ++side) {
            const Echo& echo = kImpactEchoes[side];
            // Reading back from the output, not from `dry`, makes the echo repeat: on the left at
            // 0.105, then about 0.011, each 1234 frames later. The test also keeps the unsigned
            // subtraction from wrapping.
            const float earlier = frame > echo.frames ? stereo[(frame - echo.frames) * 2 + side] : 0;
            stereo[frame * 2 + side] = dry[frame] + echo.gain * earlier;
        }
    }
    return stereo;
}

float Swoop(float t) {
    // The frequency heard is the slope of the angle, 740 + 8400t, so the swoop climbs from 740 Hz
    // to about 1620 Hz by the time it ends at 0.105 s.
    const float angle = kTurn * (740 + 4200 * t) * t;
    const float envelope = t < kSwoopSeconds ? std::sin(kPi * t / kSwoopSeconds) : 0;
    return envelope * 0.28f * (std::sin(angle) + 0.22f * std::sin(3 * angle));
}

// The octave is damped by its own decay and again by the outer one, so it fades sooner than the
// fundamental.
float Ding(float t) {
    const float octave = Decay(8, t) * 0.18f * Sine(2 * kDingHertz, t);
    return Ramp(t, 0.002f) * Decay(7, t) * 0.48f * (Sine(kDingHertz, t) + octave);
}

float Sparkle(float t) {
    return Ramp(t, 0.008f) * Decay(10, t) * 0.075f * Sine(2 * kDingHertz, t);
}

float GreatNote(float hertz, float t) {
    const float overtone = Decay(11, t) * 0.24f * Sine(2.71f * hertz, t);
    return Ramp(t, 0.003f) * Decay(5.5f, t) * 0.19f * (Sine(hertz, t) + overtone);
}

}  // namespace

std::shared_ptr<AudioClip> OrnakRodedAudio::MakeImpact(int variant) {
    // Seed and fundamental both follow the variant, so variants 0 to 5 ring at 520 to 565 Hz, each
    // with its own click.
    Random random(kImpactSeed + variant);
    const auto fundamental = static_cast<float>(520 + 9 * variant);
    std::vector<float> stereo = WithStereoEchoes(Sample(kImpactFrames, kFullRate, [&](float t) {
        const float envelope = Ramp(t, 0.00035f) * Ramp(kImpactSeconds - t, 0.06f);
        return envelope * (SteelRing(fundamental, t) + HammerContact(random, t));
    }));
    // The echoes change the level, so the peak is set after they are mixed in.
    Normalize(stereo, kImpactPeak);
    return std::make_shared<AudioClip>(fmt::format("Forged steel — strike {}", variant), std::move(stereo), kFullRate,
                                       2);
}

std::shared_ptr<AudioClip> OrnakRodedAudio::Tone() {
    std::vector<float> samples = Sample(kHalfRate, kHalfRate, [](float t) {
        const float chord = 0.32f * Sine(1046.5f, t) + 0.17f * Sine(1568, t) + 0.12f * Sine(2093, t);
        return chord * Decay(7, t) * Ramp(t, 0.006f);
    });
    return std::make_shared<AudioClip>("Coin and harmonic reward", std::move(samples), kHalfRate);
}

std::shared_ptr<AudioClip> OrnakRodedAudio::Noise(std::string name, float seconds, float decay, float amplitude) {
    Random random(kNoiseSeed);
    // The generator and the smoother both carry state from one sample to the next, so they live
    // outside the lambda.
    Smoother muffled{0.11f};
    std::vector<float> samples = Sample(TruncateToInt(seconds * kHalfRate), kHalfRate, [&](float t) {
        const float envelope = Decay(decay, t) * Ramp(t, 0.006f) * Ramp(seconds - t, 0.05f);
        return muffled.Follow(WhiteNoise(random)) * amplitude * envelope;
    });
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), kHalfRate);
}

std::shared_ptr<AudioClip> OrnakRodedAudio::ShopArrival() {
    std::vector<float> samples = Sample(kShopFrames, kFullRate, [](float t) {
        // The ding starts at 0.085 s, before the swoop ends at 0.105 s, so the two overlap. Until
        // its start a part gets a negative time, where Ramp has to hold it silent.
        return (Swoop(t) + Ding(t - kDingStart) + Sparkle(t - kSparkleStart)) * Ramp(kShopSeconds - t, 0.08f);
    });
    Normalize(samples, kShopPeak);
    return std::make_shared<AudioClip>("Relic delivery - dedicated pickup ding", std::move(samples), kFullRate);
}

std::shared_ptr<AudioClip> OrnakRodedAudio::GreatSuccessPhrase() {
    std::vector<float> samples = Sample(kGreatFrames, kHalfRate, [](float t) {
        float sum = 0;
        for (float start = 0; const float hertz : kGreatNotes) {
            // The notes start at 0, 0.065 and 0.13 s and ring on over each other. Nothing
            // normalises the sum: each note can reach about 0.19 * 1.24 = 0.24, so three stay near
            // 0.71, and louder or further notes use up what is left below 1.
            sum += GreatNote(hertz, t - start);
            start += kGreatNoteGap;
        }
        return sum * Ramp(kGreatSeconds - t, 0.06f);
    });
    return std::make_shared<AudioClip>("Great forge resonance", std::move(samples), kHalfRate);
}

}  // namespace Quorvane
