/*
 * Drives the room's lamps, arcing sounds and sparks through two kinds of failure: a short flicker
 * that recovers, and a long stutter that ends in a cut. Begin captures the lamps and rewinds the
 * table of cuts, so it must come before either. Stutter is then called each frame with the time
 * since the stutter began, and Reset restores the lamps.
 */
#include "dragon/judgement/power_failure.h"

#include "dragon/motion.h"
#include "dragon/sound_source.h"
#include "engine/audio/clip.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/scene_object.h"
#include "sound/electrical_failure_audio.h"

namespace Quorvane {
namespace {

// One blackout during the stutter: when it starts, how long it lasts, and how many sparks it
// throws.
struct Cut {
    float start;
    float seconds;
    int sparks;
};

// The starts must ascend, because Stutter looks only at the next entry. Each cut also ends before
// the next begins: 2.7 plus 0.07 is 2.77, ahead of 2.88.
constexpr std::array<Cut, 11> kCuts{{{0.55f, 0.1f, 0},
                                     {1.68f, 0.18f, 0},
                                     {2.7f, 0.07f, 3},
                                     {2.88f, 0.12f, 3},
                                     {3.66f, 0.065f, 3},
                                     {3.8f, 0.075f, 3},
                                     {3.95f, 0.13f, 3},
                                     {4.45f, 0.045f, 7},
                                     {4.56f, 0.06f, 7},
                                     {4.67f, 0.055f, 7},
                                     {4.79f, 0.1f, 7}}};

constexpr SoundSource kElectric{"Tail / failing electrics", {}, 0.35f, 4, 16};
constexpr float kDark = 0.006f;
constexpr float kFirstDyingGain = 0.94f;
constexpr float kLastDyingGain = 0.4f;
constexpr float kPowerCutVolume = 0.95f;
constexpr int kPowerCutSparks = 16;
constexpr Color kSparkColor{1, 0.8f, 0.42f};

// The moments of the flicker that follows a slam.
constexpr float kFirstRecovery = 0.16f;
constexpr float kSecondBlackout = 0.23f;
constexpr float kSecondRecovery = 0.33f;
constexpr float kFlickerSeconds = 0.62f;

float FlickerGain(float time) {
    // Dark until 0.16, a weak 0.55 until 0.23, dark again until 0.33, and then a smooth rise from
    // 0.25 to full at 0.62.
    if (time >= kSecondRecovery) {
        return Lerp(0.25f, 1, SmoothStep(InverseLerp(kSecondRecovery, kFlickerSeconds, time)));
    }
    return time >= kFirstRecovery && time < kSecondBlackout ? 0.55f : kDark;
}

ParticleSettings SparkSettings() {
    ParticleSettings settings;
    settings.capacity = 60;
    // The system emits nothing by itself; each spark comes from ContactSparks.
    settings.autoPlay = settings.loop = false;
    settings.gravity = 1.8f;
    settings.stretch = ParticleStretch{.lengthScale = 2, .velocityScale = 0.025f};
    return settings;
}

}  // namespace

void PowerFailure::Initialize(Workshop& owner, Transform& parent) {
    room = &owner;
    electric = &kElectric.CreateUnder(parent);
    for (std::size_t variant = 0; variant < arcs.size(); ++variant) {
        arcs[variant] = RodedElectricalFailureAudio::Arc(static_cast<int>(variant));
    }
    powerCut = RodedElectricalFailureAudio::PowerCut();
    // The sparks borrow the material of the room's strike sparks, or get null if the room has
    // none.
    electricalSparks = &CreateParticles("Failing lamp / hot contacts", SparkSettings(),
                                        owner.strikeSparks ? owner.strikeSparks->GetMaterial() : nullptr, &parent);
}

void PowerFailure::Begin() {
    lamps.CaptureLights(room->Owner());
    // The source moves to the lamp's contacts, and the sparks start from the source's place.
    // Without contacts both stay where they were.
    if (const std::optional<Vector3> contacts = lamps.Contacts()) {
        electric->GetTransform().SetPosition(*contacts);
    }
    nextCut = 0;
    darkUntil = 0;
}

Routine PowerFailure::RecoverWallImpactLights() {
    Arc(0, 1, 0.18f);
    bool arcedAgain = false;
    co_await During(kFlickerSeconds, [&](float time) {
        // The second arc sounds once, as the second blackout begins.
        if (time >= kSecondBlackout && !std::exchange(arcedAgain, true)) {
            Arc(0, 1, 0.11f);
        }
        lamps.SetLights(FlickerGain(time));
    });
    // Ends on the captured lamp state itself and not on a gain.
    lamps.RestoreLights();
}

void PowerFailure::Stutter(float time) {
    // At most one cut starts per call. If a slow frame passes two starts, the second follows on
    // the next call.
    if (nextCut < kCuts.size() && time >= kCuts[nextCut].start) {
        const std::size_t variant = nextCut % arcs.size();
        // Counted from the actual time, so a late cut keeps its full length: the cut due at 2.7,
        // met at 2.71, lasts until 2.78.
        darkUntil = time + kCuts[nextCut].seconds;
        // Each arc is louder than the one before, from 0.35 at the first cut to 0.70 at the
        // eleventh.
        Arc(variant, 0.94f + 0.055f * static_cast<float>(variant), 0.35f + 0.035f * static_cast<float>(nextCut));
        ContactSparks(kCuts[nextCut].sparks);
        ++nextCut;
    }
    // Between the cuts the lamps sink steadily from 0.94 to 0.4.
    lamps.SetLights(time < darkUntil ? kDark : Lerp(kFirstDyingGain, kLastDyingGain, time / kStutterSeconds));
}

void PowerFailure::CutPower() {
    // Silences the last arcs first. The pitch must go back to 1, because Arc leaves its own on the
    // shared source.
    electric->Stop();
    electric->pitch = 1;
    electric->PlayOneShot(powerCut, kPowerCutVolume);
    ContactSparks(kPowerCutSparks);
    lamps.SetLights(0);
}

void PowerFailure::Reset() {
    electric->Stop();
    electricalSparks->StopAndClear();
    lamps.RestoreLights();
}

void PowerFailure::Arc(std::size_t variant, float pitch, float volume) const {
    electric->pitch = pitch;
    electric->PlayOneShot(arcs[variant], volume);
}

void PowerFailure::ContactSparks(int count) const {
    // The spread comes from the index and not from chance, so equal counts give equal sprays.
    // Spark 4 falls at 0.68, lives 0.16 seconds and has size 0.012. A count of zero emits nothing.
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<float>(i);
        const auto third = static_cast<float>(i % 3);
        electricalSparks->Emit(
            {.position = electric->GetTransform().Position(),
             .velocity = Vector3{0.8f * std::sin(9.1f * index), -0.5f - 0.18f * third, 0.55f * std::cos(5.7f * index)},
             .lifetime = 0.16f + 0.055f * static_cast<float>(i % 4),
             .size = 0.008f + 0.004f * third,
             .color = kSparkColor});
    }
}

}  // namespace Quorvane
