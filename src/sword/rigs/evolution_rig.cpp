/*
 * Poses a form's parts, glow and aura from two clocks: a running time and the age of the last
 * awakening. Update advances both and hands them to Sample, which turns the age into a burst power
 * from 0 to 1 for its helpers. Parts are set from their resting poses rather than nudged along, so
 * times can be sampled in any order. Awaken restarts the age, and the swell follows from later
 * samples. At the workbench, ContactPart holds still the rotors, pistons, jaws and blades that
 * carry the struck surface.
 */
#include "sword/rigs/evolution_rig.h"

#include "engine/core/time.h"
#include "sword/rigs/burst_envelope.h"

namespace Quorvane::Standalone {
namespace {

constexpr BurstEnvelope kBurst{.cutOffSeconds = 1.4f, .riseSeconds = 0.12f, .decayRate = 4};

constexpr int kCitadelFamily = 1;
constexpr int kHolySwordFamily = 2;
constexpr int kSawtoothFamily = 3;
constexpr int kDragonFangFamily = 4;

constexpr float kRotorKickDegrees = 25;
constexpr float kPistonBob = 0.008f;
constexpr float kJawTravel = 0.11f;
constexpr float kBladeBob = 0.015f;
constexpr float kBladeStraightening = 0.8f;

constexpr int kBrightBurstGrade = 16;
constexpr int kWideAuraGrade = 20;
constexpr int kAuraPoints = 25;

// Where the two lines of a holy sword's aura begin to close on its point, as a share of their length.
constexpr float kAuraShoulder = 0.82f;

}  // namespace

void EvolutionRig::Ready() {
    // Sample and Awaken call this too, so it must take effect just once: a second pass would take
    // moved parts for resting ones.
    if (std::exchange(ready, true)) {
        return;
    }
    restingRotors = RestingParts(rotors);
    restingPistons = RestingParts(pistons);
    restingBlades = RestingParts(blades);
    restingChains = RestingParts(chains);
    restingJaws = RestingParts(pressJaws);
    // Gives rotors without a speed a speed of 0, so that SpinRotors can index by rotor.
    rotorSpeeds.resize(rotors.size());
    glow = BaseGlow(emissive, kBlack);
}

void EvolutionRig::Update() {
    // With animation off both clocks stop, and a burst holds at the point it had reached.
    if (animationEnabled) {
        timeValue += Time::Delta();
        burstAge += Time::Delta();
    }
    Sample(timeValue, burstAge);
}

void EvolutionRig::Awaken() {
    Ready();
    burstAge = 0;
    ++awakeningCount;
    if (fxEnabled) {
        RestartParticles(burst);
    }
}

void EvolutionRig::SetEffects(bool enabled) {
    fxEnabled = enabled;
    if (!enabled) {
        ClearParticles();
    } else {
        PlayParticles(ambient);
    }
    Sample(timeValue, burstAge);
}

void EvolutionRig::ResetPresentation() {
    timeValue = 0;
    burstAge = kNeverAwakened;
    StopParticles(burst);
    Sample(timeValue, burstAge);
}

void EvolutionRig::ClearParticles() const {
    StopParticles(ambient);
    StopParticles(burst);
}

bool EvolutionRig::ContactPart(const Transform& part) const {
    // Asks whether the struck surface lies under the part, since moving a parent would carry the
    // surface along with it.
    return workbenchMode && contactSurface && contactSurface->IsUnder(&part);
}

void EvolutionRig::ListMovingParts(std::vector<Transform*>& parts) const {
    for (const auto* list : {&rotors, &pistons, &blades, &chains, &pressJaws}) {
        for (const Handle<Transform> part : *list) {
            if (part) {
                parts.push_back(part.Get());
            }
        }
    }
}

void EvolutionRig::ListTurningParts(std::vector<TurningPart>& parts) const {
    for (const Handle<Transform> rotor : rotors) {
        if (rotor && !ContactPart(*rotor)) {
            parts.push_back({rotor.Get(), kForward});
        }
    }
}

void EvolutionRig::Sample(float time, float age) {
    Ready();
    const float power = kBurst.At(age);
    SpinRotors(time, power);
    PumpPistons(time, power);
    CloseJaws(power);
    RockBlades(time, power);
    RunChains(time);
    PulseEmission(time, power);
    DrawAura(time, power);
}

void EvolutionRig::SpinRotors(float time, float power) const {
    restingRotors.ForEach([&](Transform& rotor, const Pose& rest, int i) {
        const float kick = (i % 2 == 0 ? kRotorKickDegrees : -kRotorKickDegrees) * power;
        // At full power, rotor 1 with a speed of 90 stands at 2 * 90 - 25 = 155 degrees after 2 s.
        // Even rotors are kicked the other way.
        const float degrees = ContactPart(rotor) ? 0 : rotorSpeeds[i] * time + kick;
        rotor.SetLocalRotation(rest.rotation * Quaternion::AngleAxis(degrees, kForward));
    });
}

void EvolutionRig::PumpPistons(float time, float power) const {
    const float stroke = family == kCitadelFamily ? -0.055f : 0.018f;
    const float rate = family == kSawtoothFamily ? 25 : 2.5f;
    restingPistons.ForEach([&](Transform& piston, const Pose& rest, int i) {
        const float offset = ContactPart(piston) ? 0 : power * stroke + kPistonBob * std::sin(rate * time + i);
        piston.SetLocalPosition(rest.position + offset * kUp);
    });
}

void EvolutionRig::CloseJaws(float power) const {
    restingJaws.ForEach([&](Transform& jaw, const Pose& rest, int) {
        const float travel = rest.position.x >= 0 ? kJawTravel : -kJawTravel;
        // Jaws resting at x = 0.3 and x = -0.3 both move 0.11 inwards at full power, to 0.19 and
        // -0.19.
        jaw.SetLocalPosition(rest.position - (ContactPart(jaw) ? 0 : travel * power) * kRight);
    });
}

void EvolutionRig::RockBlades(float time, float power) const {
    restingBlades.ForEach([&](Transform& blade, const Pose& rest, int i) {
        // Full power pushes the blades back by 0.14, 0.175, 0.21 or 0.245, by index, and turns
        // them 80% of the way to no rotation.
        const Vector3 offset{0, kBladeBob * std::sin(1.8f * time + i), -power * (0.14f + 0.035f * (i % 4))};
        const Pose rocked{rest.position + offset, Slerp(rest.rotation, Quaternion{}, kBladeStraightening * power)};
        blade.SetLocalPose(ContactPart(blade) ? rest : rocked);
    });
}

void EvolutionRig::RunChains(float time) const {
    const float distance = (0.45f + 0.045f * grade) * time;
    restingChains.ForEach([&](Transform& link, const Pose& rest, int) {
        // Links right of the middle climb and the rest descend, wrapping within the chain's span.
        // At grade 10 the speed is 0.9: a right link resting at 1.85 would reach 2.75 after 1 s
        // and, with the default ends of 0.65 and 2, wraps to 1.4.
        const float run = rest.position.y - chainBottom + (rest.position.x > 0 ? distance : -distance);
        link.SetLocalPosition({rest.position.x, chainBottom + Repeat(run, chainTop - chainBottom), rest.position.z});
    });
}

void EvolutionRig::PulseEmission(float time, float power) const {
    // At full power the glow is 2.8 times its base, or 4.5 times from grade 16 on, with a shimmer
    // of 10% either way.
    const float burstGain = grade < kBrightBurstGrade ? 1.8f : 3.5f;
    const float gain = fxEnabled ? (1 + 0.1f * std::sin(3 * time)) * (1 + power * burstGain) : 0;
    ShowGlow(emissive, glow, gain);
}

void EvolutionRig::DrawAura(float time, float power) const {
    const float width = (1 + 4 * power) * (grade == kWideAuraGrade ? 0.015f : 0.009f);
    DrawLines(auraLines, fxEnabled, width, kAuraPoints,
              [&](int line, float along) { return AuraPoint(line, along, time, power); });
}

Vector3 EvolutionRig::AuraPoint(int line, float along, float time, float power) const {
    const float side = line % 2 == 1 ? 1 : -1;
    switch (family) {
        case kCitadelFamily:
            return {(0.09f + 0.1f * power) * std::sin(3 * time + 21 * along + 2 * line),
                    0.78f + (bladeTop - 1.18f) * along, -0.39f};
        case kHolySwordFamily:
            // The swapped bounds make the factor 1 at the shoulder and 0 at the point: with a half
            // width of 0.3, a line is 0.15 from the middle when along is 0.91.
            return {bladeWidth * side * InverseLerp(1, kAuraShoulder, along),
                    Lerp(0.65f, bladeTop + 0.08f + 0.32f * power, along), -0.13f};
        case kSawtoothFamily:
            return {(bladeWidth + 0.015f) * side + 0.016f * std::sin(18 * time + 42 * along + line),
                    0.72f + (bladeTop - 0.88f) * along, -0.19f};
        case kDragonFangFamily:
            return {side * (bladeWidth + 0.035f + 0.035f * std::sin(7 * time + 26 * along + line)),
                    0.64f + (bladeTop - 0.42f) * along, -0.17f + 0.045f * std::cos(5 * time + 13 * along + line)};
        default: {
            // The lines become spokes a quarter turn apart that rotate about y = 1.4, with a reach
            // of 1.05, or 1.3 at full power.
            const float angle = 0.5f * time + line * kPi / 2;
            const float reach = (1.05f + 0.25f * power) * along;
            return {reach * std::cos(angle), 1.4f + reach * std::sin(angle),
                    0.2f * (1 - along) + 0.028f * std::sin(6 * time + 24 * along)};
        }
    }
}

}  // namespace Quorvane::Standalone
