/*
 * Turns a line of text into sound with a small model of a voice. The mood picks a Manner, and a
 * Speaker then gives one sample per call: it begins a new syllable when the last has run out,
 * moves the phase on, adds up harmonics, undertone and breath, and shapes the result with an
 * envelope. The text seeds the generator, so the order of the random draws is part of the sound.
 * The characters themselves only decide where the pauses fall.
 */
#include "sound/murmur_phrase.h"

#include <numbers>
#include <utility>

#include "engine/core/strings/utf8.h"
#include "sound/synthesis.h"

namespace Quorvane {
namespace {

using namespace Synthesis;

// Syllable, attack and release are in seconds; the weights scale the parts before the soft clip.
struct Delivery {
    float shortestSyllable;
    float attack;
    float release;
    float harmonicWeight;
    float breathWeight;

    // How much of its strength the line has lost by its end.
    float waning;
};

constexpr Delivery kSpeech{0.15f, 0.045f, 0.1f, 0.78f, 0.28f, 0};
constexpr Delivery kRoar{0.22f, 0.012f, 0.18f, 1.35f, 0.52f, 0.25f};

struct Manner {
    std::string_view name;
    float gain;

    // Factors on the pitch at the beginning and the end of the line.
    float firstContour;
    float lastContour;

    // In hertz: each syllable aims somewhere within the spread above the base.
    float pitchBase;
    float pitchSpread;
    Delivery delivery;
};

// In the order of the moods.
constexpr std::array<Manner, 5> kManners{{
    {"Low", 0.40f, 1.035f, 0.82f, 52, 18, kSpeech},
    {"Question", 0.40f, 0.97f, 1.12f, 52, 18, kSpeech},
    {"Dry", 0.35f, 1.035f, 0.82f, 52, 18, kSpeech},
    {"Threat", 0.47f, 1.035f, 0.82f, 52, 11, kSpeech},
    {"Roar", 0.87f, 1.22f, 0.76f, 78, 18, kRoar},
}};

constexpr int kHarmonics = 24;
constexpr float kRestingPitch = 57;
constexpr float kSyllableSpread = 0.12f;
constexpr float kPauseGain = 0.15f;

// The sum wraps at 32 bits, which unsigned arithmetic allows. "a" gives 17 * 31 + 97 = 624.
std::uint32_t SeedOf(std::string_view text) {
    std::uint32_t seed = 17;
    for (const char16_t unit : Utf8::ToUtf16(text)) {
        seed = seed * 31 + unit;
    }
    return seed;
}

bool IsPause(char32_t character) {
    return Utf8::IsSpace(character) || character == U',' || character == U'.' || character == U'…';
}

// A bell curve: 1 at the centre, and about 0.37 one width away.
float Formant(float hertz, float centre, float width) {
    const float offset = (hertz - centre) / width;
    return std::exp(-offset * offset);
}

class Speaker {
public:
    Speaker(std::string_view text, float duration, const Manner& manner)
        : characters(Utf8::Decode(text)), duration(duration), manner(manner), random(SeedOf(text)) {}

    float Next(float t) {
        // The end starts at 0, so the first sample begins a syllable and fills the weights before
        // Voiced reads them.
        if (t >= syllableEnd) {
            BeginSyllable(t);
        }
        AdvancePhase(t);
        // The factors lie just off a half and a quarter, so the undertones drift slowly against
        // the pitch instead of locking to it.
        const auto undertone = static_cast<float>(0.25 * std::sin(0.501 * phase) + 0.11 * std::sin(0.249 * phase));
        const float air = breath.Follow(WhiteNoise(random));
        const float throat = 0.95f * undertone + manner.delivery.harmonicWeight * Voiced();
        return manner.gain * Envelope(t) * SoftClip(throat + manner.delivery.breathWeight * air);
    }

private:
    float Draw(float base, float spread) { return base + spread * static_cast<float>(random.PreciseValue()); }

    void BeginSyllable(float t) {
        syllableStart = t;
        syllableEnd = t + Draw(manner.delivery.shortestSyllable, kSyllableSpread);
        targetPitch = Draw(manner.pitchBase, manner.pitchSpread);
        const float firstFormant = Draw(240, 230);
        const float secondFormant = Draw(570, 650);
        for (float order = 1; float& weight : weights) {
            const float hertz = targetPitch * order;
            // With a target of 60 and a first formant at 300, the fifth harmonic gets 0.044 + 0.38
            // and the fundamental 0.22 + 0.02, before the second formant adds its share. The
            // weights follow the target, not the pitch still gliding towards it.
            weight =
                0.22f / order + 0.38f * Formant(hertz, firstFormant, 140) + 0.14f * Formant(hertz, secondFormant, 220);
            ++order;
        }
    }

    void AdvancePhase(float t) {
        const float contour = Lerp(manner.firstContour, manner.lastContour, t / duration);
        const float vibrato = 1 + 0.016f * std::sin(43 * t) + 0.009f * std::sin(71 * t);
        // Call this once a sample: the pitch glides a step at each call, over some 550 samples,
        // and dividing by the rate turns hertz into the turn of one sample.
        phase += 2 * std::numbers::pi * vibrato * pitch.Follow(targetPitch) * contour / kHalfRate;
    }

    // Each harmonic follows from the two below it, which spares the frame that begins a line two dozen sines a sample.
    float Voiced() const {
        const double wobble = 0.28 * std::sin(0.499 * phase);
        // Uses sin(w + (n + 1)p) = 2 cos(p) sin(w + np) - sin(w + (n - 1)p), starting from n = 0
        // and n = 1.
        const double twiceCosine = 2 * std::cos(phase);
        double below = std::sin(wobble);
        double harmonic = std::sin(wobble + phase);
        double sum = 0;
        for (const float weight : weights) {
            sum += weight * harmonic;
            // The new harmonic is computed from both old values before exchange stores it and
            // hands the old one down.
            below = std::exchange(harmonic, twiceCosine * harmonic - below);
        }
        return static_cast<float>(sum);
    }

    float Envelope(float t) const {
        const float progress = t / duration;
        // The sine of a float pi is just below zero, and has no real power.
        const float arch = std::max(0.0f, std::sin(kPi * InverseLerp(syllableStart, syllableEnd, t)));
        // The floor of 0.2 keeps the voice sounding between syllables.
        const float syllable = 0.8f * std::pow(arch, 0.65f) + 0.2f;
        const float line = Ramp(t, manner.delivery.attack) * Ramp(duration - t, manner.delivery.release);
        // Time is shared out evenly: 20 characters over two seconds get 0.1 seconds each. The
        // clamp below catches a progress that rounds up to 1.
        const auto index = static_cast<std::size_t>(progress * static_cast<float>(characters.size()));
        const float pause = IsPause(characters[std::min(index, characters.size() - 1)]) ? kPauseGain : 1;
        return line * syllable * pause * (1 - manner.delivery.waning * progress);
    }

    std::u32string characters;
    float duration;
    const Manner& manner;
    Random random;
    Smoother pitch{0.0018f, kRestingPitch};
    Smoother breath{0.17f};
    float targetPitch = kRestingPitch;
    float syllableStart = 0;
    float syllableEnd = 0;
    // Never wrapped to one turn, because the undertones and the wobble use fractions of it and
    // would jump.
    double phase = 0;
    std::array<float, kHarmonics> weights{};
};

}  // namespace

std::shared_ptr<AudioClip> MakeMurmurPhrase(std::string_view text, float duration, RodedDragonMurmur::Mood mood) {
    // The value of the mood is the index, so the table and the enum must keep the same order. A
    // value beyond the table throws.
    const Manner& manner = kManners.at(static_cast<std::size_t>(mood));
    Speaker speaker(text, duration, manner);
    std::vector<float> samples =
        Sample(CeilToInt(duration * kHalfRate), kHalfRate, [&](float t) { return speaker.Next(t); });
    return std::make_shared<AudioClip>("Dragon murmur / " + std::string(manner.name), std::move(samples), kHalfRate);
}

}  // namespace Quorvane
