/*
 * Poses the loose parts of a citadel form and feeds its surface shaders from the two clocks of its
 * EvolutionRig. LateUpdate reads them after the rig's Update, and Sample starts each pose from the
 * resting one kept by Cache, so movement doesn't add up from frame to frame.
 */
#include "sword/rigs/citadel_presentation.h"

#include "sword/rigs/burst_envelope.h"

namespace Quorvane::Standalone {
namespace {

constexpr BurstEnvelope kBurst{.cutOffSeconds = 1.6f, .riseSeconds = 0.15f, .decayRate = 3};

const PropertyName kCitadelTime = "_CitadelTime";
const PropertyName kCitadelPower = "_CitadelPower";
const PropertyName kLightEnabled = "_LightEnabled";

}  // namespace

void CitadelPresentation::Cache() {
    // Taken just once, before Sample first moves a part, or moved poses would pass for resting
    // ones.
    if (!std::exchange(cached, true)) {
        restingPendants = RestingParts(pendants);
        restingRocks = RestingParts(rocks);
    }
}

void CitadelPresentation::LateUpdate() {
    if (rig) {
        Sample(rig->TimeValue(), rig->BurstAge());
    }
}

void CitadelPresentation::Sample(float time, float age) {
    Cache();
    const float power = kBurst.At(age);
    for (const Handle<Renderer> surface : surfaces) {
        if (surface) {
            PropertyBlock& block = surface->Properties();
            block.SetFloat(kCitadelTime, time);
            block.SetFloat(kCitadelPower, power);
            block.SetFloat(kLightEnabled, rig && rig->fxEnabled ? 1 : 0);
        }
    }
    restingPendants.ForEach([&](Transform& pendant, const Pose& rest, int i) {
        // The z swing grows from 2 degrees either way to 10 at the burst's peak, and i shifts the
        // phase so that the pendants don't move as one.
        const Vector3 swing{2 * std::sin(1.1f * time + i), 0, (2 + 8 * power) * std::sin(1.45f * time + 2 * i)};
        pendant.SetLocalRotation(rest.rotation * Quaternion::Euler(swing));
    });
    restingRocks.ForEach([&](Transform& rock, const Pose& rest, int i) {
        rock.SetLocalPosition(rest.position + (0.045f * power + 0.018f * std::sin(0.8f * time + i)) * kUp);
    });
}

}  // namespace Quorvane::Standalone
