/*
 * Computes two clips sample by sample from seeded noise and sines. Both split the noise with a
 * Smoother into a dull part and the bright rest, shape each, and soft-clip the sum. The generator,
 * the smoother and the sparks carry state from one sample to the next, so the samples must be
 * taken in order.
 */
#include "sound/electrical_failure_audio.h"

#include <fmt/core.h>

#include "sound/synthesis.h"

namespace Quorvane {
namespace {

using namespace Synthesis;

constexpr float kMainsHertz = 60;
constexpr int kPowerCutFrames = 12789;
constexpr int kPowerCutSeed = 1935;

// Sparks that jump at uneven intervals, each dying away until the next.
class Sparks {
public:
    float NextStrength(Random& random) {
        // A spark lasts from 66 to 639 frames, 0.0015 to 0.0145 seconds. Strength is drawn before
        // length, and swapping the draws would change every clip.
        if (framesLeft <= 0) {
            strength = 0.3f + 0.7f * static_cast<float>(random.PreciseValue());
            framesLeft = TruncateToInt((random.PreciseValue() * 0.013f + 0.0015f) * kFullRate);
        }
        --framesLeft;
        // This halves the strength in about 200 frames, so a long gap ends nearly silent.
        return strength *= 0.9965f;
    }

private:
    int framesLeft = 0;
    float strength = 0;
};

}  // namespace

std::shared_ptr<AudioClip> RodedElectricalFailureAudio::Arc(int variant) {
    const float seconds = 0.16f + 0.065f * static_cast<float>(variant);
    Random random(133 * variant + 971);
    Sparks sparks;
    Smoother muffled{0.12f};
    std::vector<float> samples = Sample(CeilToInt(seconds * kFullRate), kFullRate, [&](float t) {
        const float noise = WhiteNoise(random);
        const float low = muffled.Follow(noise);
        const float crackle = 0.25f * low + 0.82f * sparks.NextStrength(random) * (noise - low);
        const float hum = Sine(kMainsHertz, t) + 0.35f * Sine(3 * kMainsHertz, t);
        // Twice the mains frequency opens the crackle once in each half cycle of the hum. Between
        // openings 0.18 of it still leaks through.
        const float gate = Sine(2 * kMainsHertz, t) > 0.1f ? 1 : 0.18f;
        // The fade spans the whole clip, and the power holds it up: halfway through it is still
        // 0.64.
        const float envelope = Ramp(t, 0.002f) * std::pow(Ramp(seconds - t, seconds), 0.65f);
        return envelope * SoftClip(0.065f * hum + gate * crackle) * 0.68f;
    });
    return Clip(fmt::format("Electrical arc / {}", variant), std::move(samples), kFullRate);
}

std::shared_ptr<AudioClip> RodedElectricalFailureAudio::PowerCut() {
    Random random(kPowerCutSeed);
    Smoother muffled{0.16f};
    std::vector<float> samples = Sample(kPowerCutFrames, kFullRate, [&](float t) {
        const float noise = WhiteNoise(random);
        const float low = muffled.Follow(noise);
        const float ring = 0.12f * Decay(65, t) * Sine(820, t);
        const float snap = 0.7f * Decay(160, t) * (noise - low);
        // The phase is 74t - 45t², so the pitch heard falls by 90 hertz a second, from 74 to about
        // 48 at the end.
        const float clunk = Decay(24, t) * (0.6f * Sine(74 - 45 * t, t) + 0.8f * low);
        return Ramp(t, 0.0008f) * SoftClip(ring + snap + clunk) * 0.8f;
    });
    return Clip("Electrical breaker / final cut", std::move(samples), kFullRate);
}

std::shared_ptr<AudioClip> RodedElectricalFailureAudio::Clip(std::string name, std::vector<float> data, int rate) {
    return std::make_shared<AudioClip>(std::move(name), std::move(data), rate);
}

}  // namespace Quorvane
