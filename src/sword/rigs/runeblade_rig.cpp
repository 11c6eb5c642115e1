/*
 * Poses and lights a rigged model from two clocks: Update advances them, and Sample turns them
 * into poses, material properties and line points. Part poses are worked out from the rest poses
 * that EnsureReady stored, not from the last frame, so errors do not build up. Awaken sets the
 * burst age to zero, and the burst strength that Sample derives from it drives the separate steps
 * together.
 */
#include "sword/rigs/runeblade_rig.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "sword/rigs/burst_envelope.h"

namespace Quorvane::Standalone {
namespace {

constexpr BurstEnvelope kBurst{.cutOffSeconds = 1.25f, .riseSeconds = 0.16f, .decayRate = 3.8f};
constexpr float kAwakenBlendSeconds = 0.04f;

constexpr float kRotorKickDegrees = 35;
constexpr float kWorkbenchSpacing = 0.006f;
constexpr float kDormantAbyssGain = 0.55f;

constexpr float kSurgeStartScale = 0.25f;
constexpr float kSurgeGrowthRate = 1.25f;
constexpr float kSurgeGain = 2.5f;
constexpr float kSurgeFlattening = 0.06f;
constexpr float kSurgeAboveWorkbench = 0.025f;

constexpr int kArcPoints = 49;
constexpr int kLastNarrowArcGrade = 15;

const PropertyName kAbyssTime = "_AbyssTime";
const PropertyName kGain = "_Gain";
const PropertyName kTint = "_Tint";

void SetHeight(Transform& part, float height) {
    const Vector3 position = part.Position();
    part.SetPosition({position.x, height, position.z});
}

// Points the part's z straight up. The spin is multiplied on the right, so it turns the part about
// its own z and the part stays flat.
void LayFlat(Transform& part, float height, Quaternion spin = {}) {
    part.SetRotation(Quaternion::FromTo(kForward, kUp) * spin);
    SetHeight(part, height);
}

}  // namespace

// Runs its body once, whichever caller comes first. The rest poses must be taken before Sample
// moves anything, or a moved pose would count as rest. Parts put into the lists later are not
// picked up.
void RunebladeRig::EnsureReady() {
    if (std::exchange(ready, true)) {
        return;
    }
    restingRotors = RestingParts(rotors);
    restingSatellites = RestingParts(satellites);
    // Gives each rotor a speed, since SpinRotors indexes this list unchecked: missing speeds
    // become 0 and surplus ones are dropped.
    rotorSpeeds.resize(rotors.size());
    baseGlow = BaseGlow(emissiveRenderers, energyColor);
    clips = Owner().GetComponent<Animator>();
    if (surgeRoot) {
        surgeRest = surgeRoot->LocalPose();
        // Inactive children count too, because SpreadSurge keeps the surge switched off outside a
        // burst.
        surgeRoot->Owner().ForEachComponentInChildren<Renderer>(
            Search::IncludeInactive, [&](Renderer& renderer) { surgeRenderers.emplace_back(&renderer); });
    }
}

void RunebladeRig::Update() {
    if (animationEnabled) {
        clock += Time::Delta();
    }
    // Without an awakening this only climbs from 99, further past the 1.25-second cut-off, so the
    // surge stays hidden.
    awakenAge += Time::Delta();
    Sample(clock, awakenAge);
}

void RunebladeRig::OnDisable() {
    StopParticles(ambientParticles);
    StopParticles(awakeningParticles);
    if (surgeRoot) {
        surgeRoot->Owner().SetActive(false);
    }
}

void RunebladeRig::Awaken() {
    EnsureReady();
    awakenAge = 0;
    ++awakeningCount;
    if (fxEnabled) {
        RestartParticles(awakeningParticles);
    }
    if (clips && animationEnabled) {
        clips->Blend(awakeningClip, 1, kAwakenBlendSeconds);
    }
}

void RunebladeRig::SetEffects(bool enabled) {
    fxEnabled = enabled;
    if (enabled) {
        PlayParticles(ambientParticles);
    } else {
        StopParticles(ambientParticles);
        StopParticles(awakeningParticles);
    }
}

void RunebladeRig::SetAnimation(bool enabled) {
    animationEnabled = enabled;
    // Playing needs the idle clip to exist. Without it, switching the animation on stops the
    // animator just as switching it off does.
    if (clips && enabled && clips->FindClip(idleClip)) {
        clips->Play(idleClip);
    } else if (clips) {
        clips->Stop();
    }
}

void RunebladeRig::ResetPresentation() {
    EnsureReady();
    clock = 0;
    awakenAge = kNeverAwakened;
    StopParticles(awakeningParticles);
    if (clips && animationEnabled) {
        clips->Play(idleClip);
    }
    // Sampling at once clears a half-played burst without waiting for the next Update. The
    // awakening count is kept.
    Sample(clock, awakenAge);
}

void RunebladeRig::ListMovingParts(std::vector<Transform*>& parts) const {
    const auto add = [&](Transform& part, const Pose&, int) { parts.push_back(&part); };
    restingRotors.ForEach(add);
    restingSatellites.ForEach(add);
    if (surgeRoot) {
        parts.push_back(surgeRoot.Get());
    }
}

void RunebladeRig::ListTurningParts(std::vector<TurningPart>& parts) const {
    for (const Handle<Transform> rotor : rotors) {
        if (rotor) {
            parts.push_back({rotor.Get(), kForward});
        }
    }
}

void RunebladeRig::Sample(float seconds, float burstAge) {
    EnsureReady();
    const float power = kBurst.At(burstAge);
    SwirlAbyss(seconds, power);
    SpinRotors(seconds, power);
    FloatSatellites(seconds, power);
    PulseEmission(seconds, power);
    SpreadSurge(burstAge, power);
    DrawArcs(seconds, power);
}

void RunebladeRig::SwirlAbyss(float time, float power) const {
    if (abyssRenderer) {
        abyssRenderer->Properties().SetFloat(kAbyssTime, time);
        abyssRenderer->Properties().SetFloat(kGain, fxEnabled ? 1 + 0.35f * power : kDormantAbyssGain);
    }
}

void RunebladeRig::SpinRotors(float time, float power) const {
    restingRotors.ForEach([&](Transform& rotor, const Pose& rest, int i) {
        const float spin = rotorSpeeds[i] * time;
        // Neighbours are kicked opposite ways. At full power, rotor 0 with a speed of 90 stands at
        // 180 + 35 = 215 degrees after two seconds.
        const float kick = (i % 2 == 0 ? kRotorKickDegrees : -kRotorKickDegrees) * power;
        const Quaternion wobble =
            Quaternion::Euler(12 * std::sin(0.65f * time + i), 18 * std::sin(0.43f * time + i), 0);
        rotor.SetLocalPose({rest.position, wobble * rest.rotation * Quaternion::AngleAxis(spin + kick, kForward)});
        // On the workbench this replaces the wobble and the kick, leaving the plain spin. Rotors
        // are stacked by index so that they do not share a plane: rotor 2 lies 0.012 above the
        // workbench height.
        if (workbenchMode) {
            LayFlat(rotor, workbenchHeight + kWorkbenchSpacing * i, Quaternion::AngleAxis(spin, kForward));
        }
    });
}

void RunebladeRig::FloatSatellites(float time, float power) const {
    restingSatellites.ForEach([&](Transform& satellite, const Pose& rest, int i) {
        satellite.SetLocalPosition(rest.position + (0.04f * power + 0.018f * std::sin(1.5f * time + 1.7f * i)) * kUp);
        if (workbenchMode) {
            SetHeight(satellite, workbenchHeight + kWorkbenchSpacing * std::sin(1.5f * time + i));
        }
    });
}

void RunebladeRig::PulseEmission(float time, float power) const {
    // At rest and with the default strength of 2 the gain breathes between 1.6 and 2. At full
    // power it is 3.6 times that.
    const float gain = (1 + 2.6f * power) * (0.9f + 0.1f * std::sin(2.4f * time)) * energyStrength;
    ShowGlow(emissiveRenderers, baseGlow, fxEnabled ? gain : 0);
}

void RunebladeRig::SpreadSurge(float age, float power) const {
    if (!surgeRoot) {
        return;
    }
    // Grows from 0.25 to 1.8125 at the cut-off. The minimum stops the growth there, as the age
    // runs on.
    const float scale = kSurgeStartScale + kSurgeGrowthRate * std::min(age, kBurst.cutOffSeconds);
    surgeRoot->Owner().SetActive(fxEnabled && age < kBurst.cutOffSeconds);
    // Restores the rest pose first, because LayFlat overwrites rotation and height, which would
    // otherwise linger after workbench mode ends.
    surgeRoot->SetLocalPose(surgeRest);
    // The local z is the one flattened, since LayFlat then turns it upward.
    surgeRoot->SetLocalScale({scale, scale, workbenchMode ? kSurgeFlattening * scale : scale});
    if (workbenchMode) {
        LayFlat(*surgeRoot, workbenchHeight + kSurgeAboveWorkbench);
    }
    for (const Handle<Renderer> renderer : surgeRenderers) {
        if (renderer) {
            renderer->Properties().SetColor(kTint, energyColor);
            renderer->Properties().SetFloat(kGain, kSurgeGain * power);
        }
    }
}

void RunebladeRig::DrawArcs(float time, float power) const {
    const bool wide = grade > kLastNarrowArcGrade;
    const float width = (1 + 2 * power) * (0.003f + 0.00012f * grade);
    DrawLines(energyArcs, fxEnabled, width, kArcPoints, [&](int arc, float along) {
        const float radius = 0.22f + 0.07f * arc + (wide ? 0.09f : 0);
        // An arc makes one and three quarter turns from foot to top. Even and odd arcs revolve in
        // opposite directions.
        const float angle = 3.5f * kPi * along + (arc % 2 == 0 ? 1.7f : -1.5f) * time + 2 * arc;
        return Vector3{radius * std::cos(angle), 0.38f + (wide ? 1.7f : 1.45f) * along, radius * std::sin(angle)};
    });
}

}  // namespace Quorvane::Standalone
