/*
 * Animates a plant-like form by rocking its crowns and petals, turning its orbits, pulsing its
 * surfaces and winding lines around it. Update advances a clock that can be paused and a burst age
 * that cannot, and Sample derives everything visible from the two. Awaken restarts the burst by
 * zeroing the age, while SetEffects and ResetPresentation sample at once so that their change
 * shows without waiting for Update.
 */
#include "sword/rigs/world_tree_rig.h"

#include <array>

#include "engine/core/time.h"
#include "sword/rigs/burst_envelope.h"

namespace Quorvane::WorldTree {
namespace {

constexpr BurstEnvelope kBurst{.cutOffSeconds = 1.7f, .riseSeconds = 0.16f, .decayRate = 3};
constexpr float kWorkbenchSway = 0.25f;
constexpr int kBrightBurstGrade = 18;
constexpr int kStreamPoints = 40;

/// At these grades the streams open toward the top of the form. At all others they are a column round it.
struct Funnel {
    int grade;
    float flare;
    float rise;
    float width;
};
constexpr std::array<Funnel, 2> kFunnels{{{14, 0.32f, 0.56f, 0.01f}, {16, 0.52f, 0.85f, 0.014f}}};

const PropertyName kLifeTime = "_LifeTime";
const PropertyName kPulse = "_Pulse";

// Streams start 2.1 radians apart, about a third of a turn, and each winds roughly once round from
// end to end. Higher indices revolve faster: 0.22, 0.30, then 0.38 radians per second.
Vector3 StreamPoint(int stream, float along, float time, float radius, float height) {
    const float angle = 2.1f * stream + (0.22f + 0.08f * stream) * time + 6.3f * along;
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace

// Stores the rest poses once, before the first Sample can move a part. Sway adds its offsets to
// these, so a later capture would shift the form for good.
void WorldTreeRig::Ensure() {
    if (!std::exchange(ready, true)) {
        restingCrowns = RestingParts(crowns);
        restingPetals = RestingParts(petals);
        restingOrbits = RestingParts(orbits);
    }
}

void WorldTreeRig::Update() {
    if (animationEnabled) {
        clock += Time::Delta();
    }
    burstAge += Time::Delta();
    Sample(clock, burstAge);
}

void WorldTreeRig::Awaken() {
    Ensure();
    burstAge = 0;
    ++awakeningCount;
    if (fxEnabled) {
        RestartParticles(leafBurst);
    }
}

void WorldTreeRig::ListTurningParts(std::vector<TurningPart>& parts) const {
    for (const Handle<Transform> orbit : orbits) {
        if (orbit) {
            parts.push_back({orbit.Get(), kUp});
        }
    }
}

void WorldTreeRig::SetEffects(bool enabled) {
    fxEnabled = enabled;
    // Only the pollen resumes. The leaf burst waits for the next Awaken.
    if (enabled) {
        PlayParticles(pollen);
    } else {
        ClearParticles();
    }
    Sample(clock, burstAge);
}

void WorldTreeRig::ResetPresentation() {
    clock = 0;
    burstAge = kNeverAwakened;
    StopParticles(leafBurst);
    Sample(clock, burstAge);
}

void WorldTreeRig::ClearParticles() const {
    StopParticles(pollen);
    StopParticles(leafBurst);
}

void WorldTreeRig::Sample(float time, float age) {
    Ensure();
    const float power = kBurst.At(age);
    Sway(time, power);
    PulseSurfaces(time, power);
    DrawStreams(time, power);
}

void WorldTreeRig::Sway(float time, float power) const {
    // Quiets the form to a quarter on the workbench: a petal's largest nod falls from 8.8 to 2.2
    // degrees. The crowns' lean about y and the turning of the orbits are not scaled.
    const float sway = workbenchMode ? kWorkbenchSway : 1;
    restingCrowns.ForEach([&](Transform& crown, const Pose& rest, int i) {
        const Vector3 lean{sway * 1.6f * std::sin(0.8f * time + i), 1.2f * std::sin(0.57f * time + i),
                           sway * (1.1f + 4 * power) * std::sin(0.9f * time + 1.7f * i)};
        const float bob = sway * (0.025f * power + 0.008f * std::sin(time + i));
        crown.SetLocalPose({rest.position + bob * kUp, rest.rotation * Quaternion::Euler(lean)});
    });
    restingPetals.ForEach([&](Transform& petal, const Pose& rest, int i) {
        const float nod = sway * (8 * power + 0.8f * std::sin(1.3f * time + i));
        petal.SetLocalPose({rest.position, rest.rotation * Quaternion::Euler(nod, 0, 0)});
    });
    restingOrbits.ForEach([&](Transform& orbit, const Pose& rest, int i) {
        // The burst pushes all orbits 12 degrees the same way, on top of steady turns in opposite
        // directions: 90 and -70 degrees after ten seconds.
        orbit.SetLocalRotation(rest.rotation * Quaternion::AngleAxis(12 * power + (i % 2 == 0 ? 9 : -7) * time, kUp));
    });
}

void WorldTreeRig::PulseSurfaces(float time, float power) const {
    // At full power this multiplies the pulse by 4 from grade 18 on, and by 2.5 below it.
    const float burstGain = grade >= kBrightBurstGrade ? 3 : 1.5f;
    const float pulse = fxEnabled ? (1 + 0.09f * std::sin(1.8f * time)) * (1 + power * burstGain) : 0;
    for (const Handle<Renderer> surface : surfaces) {
        if (surface) {
            surface->Properties().SetFloat(kLifeTime, time);
            surface->Properties().SetFloat(kPulse, pulse);
        }
    }
}

void WorldTreeRig::DrawStreams(float time, float power) const {
    // The grade must match exactly, so 14 and 16 open out while 15 takes the column below. At
    // grade 14 the radius grows from 0.045 to 0.365, slowly at first because the share is squared.
    if (const auto* funnel = std::ranges::find(kFunnels, grade, &Funnel::grade); funnel != kFunnels.end()) {
        DrawLines(lifeStreams, fxEnabled, (1 + 1.5f * power) * funnel->width, kStreamPoints, [&](int i, float along) {
            return StreamPoint(i, along, time, 0.045f + funnel->flare * along * along,
                               height - 0.49f + funnel->rise * along + 0.1f * std::sin(kPi * along));
        });
        return;
    }
    const float width = (1 + 2 * power) * (0.002f + 0.0002f * grade);
    DrawLines(lifeStreams, fxEnabled, width, kStreamPoints, [&](int i, float along) {
        // The column bulges in the middle: at grade 10 and at rest its radius goes from 0.1 to
        // 0.68 and back. It rises from 0.4 to 0.2 below the form's height.
        const float radius = (1 + 0.18f * power) * (0.1f + (0.19f + 0.039f * grade) * std::sin(kPi * along));
        return StreamPoint(i, along, time, radius, 0.4f + (height - 0.6f) * along);
    });
}

}  // namespace Quorvane::WorldTree
