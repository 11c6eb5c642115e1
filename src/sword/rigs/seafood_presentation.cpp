/*
 * Sways, drifts and lights the sea-themed parts of a form, using the time and burst age that
 * LateUpdate reads from its rig. It keeps no clock, so it follows the rig's. Sample prepares the
 * rest poses and line gradients on first use, then passes one burst strength to the surfaces,
 * parts, currents and light. Without a rig LateUpdate does nothing, and a direct Sample treats the
 * effects as off.
 */
#include "sword/rigs/seafood_presentation.h"

#include "sword/rigs/burst_envelope.h"

namespace Quorvane::Seafood {
namespace {

constexpr BurstEnvelope kBurst{.cutOffSeconds = 1.8f, .riseSeconds = 0.16f, .decayRate = 2.7f};

const PropertyName kSeaTime = "_SeaTime";
const PropertyName kSeaPulse = "_SeaPulse";
const PropertyName kSeaEffects = "_SeaFX";
const PropertyName kSwayFactor = "_SwayFactor";

// The outer alpha keys stay at 0, so a current fades out at both ends. WindCurrent rewrites the
// two inner ones by index, so their order and number matter.
Gradient CurrentGradient() {
    return {.colors = {{0, {0.015f, 0.42f, 0.8f}}, {0.5f, {0.17f, 0.9f, 1}}, {1, {0.02f, 0.5f, 0.8f}}},
            .alpha = {.keys = {{0, 0}, {0.28f, 0.3f}, {0.72f, 0.2f}, {1, 0}}}};
}

// A spiral that rises along the form and is widest halfway up.
void WindCurrent(LineRenderer& line, int index, float time, float power) {
    const float alpha = 0.2f + 0.13f * std::sin(1.3f * time + index) + 0.55f * power;
    line.colorAlong.alpha.keys[1].value = alpha;
    line.colorAlong.alpha.keys[2].value = 0.65f * alpha;
    line.width = (1 + 4 * power) * (0.005f + 0.0015f * index);
    for (std::size_t j = 0; j < line.points.size(); ++j) {
        // Runs from 0 at the first point to 1 at the last: with five points, point 2 gives 0.5,
        // where the resting radius peaks at 0.6 against 0.3 at the ends.
        const float along = InverseLerp(0, line.points.size() - 1.0f, j);
        const float angle = 0.27f * time + 2.094f * index + 2.6f * along;
        const float radius = (1 + 0.65f * power) * (0.3f + 0.3f * std::sin(kPi * along));
        line.points[j] = {radius * std::cos(angle) - 0.12f, 2.75f * along + 0.4f, 0.55f * radius * std::sin(angle)};
    }
}

}  // namespace

// Only Sample calls this, so the rest poses are those that the parts have at the first Sample.
void SeafoodPresentation::Cache() {
    if (std::exchange(cached, true)) {
        return;
    }
    restingTassels = RestingParts(tassels);
    restingFragments = RestingParts(fragments);
    for (const Handle<LineRenderer> line : currents) {
        if (line) {
            line->colorAlong = CurrentGradient();
        }
    }
}

void SeafoodPresentation::LateUpdate() {
    if (rig) {
        Sample(rig->TimeValue(), rig->BurstAge());
    }
}

// Reads the public lists and not the resting ones, so it works before the first Sample.
void SeafoodPresentation::ListMovingParts(std::vector<Transform*>& parts) const {
    for (const auto* list : {&tassels, &fragments}) {
        for (const Handle<Transform> part : *list) {
            if (part) {
                parts.push_back(part.Get());
            }
        }
    }
}

void SeafoodPresentation::Sample(float time, float age) {
    Cache();
    const float power = kBurst.At(age);
    FeedSurfaces(time, power);
    MoveParts(time, power);
    DrawCurrents(time, power);
    if (abyssLight) {
        abyssLight->SetEnabled(EffectsOn());
        // At rest the intensity wavers between 0.35 and 0.55, and full power adds 2.
        abyssLight->intensity = 0.45f + 0.1f * std::sin(1.6f * time) + 2 * power;
    }
}

void SeafoodPresentation::FeedSurfaces(float time, float power) const {
    for (const Handle<Renderer> surface : surfaces) {
        if (surface) {
            PropertyBlock& block = surface->Properties();
            block.SetFloat(kSeaTime, time);
            block.SetFloat(kSeaPulse, EffectsOn() ? power : 0);
            block.SetFloat(kSeaEffects, EffectsOn() ? 1 : 0);
            // Drops to 0 only for a rig in workbench mode. With no rig it stays 1.
            block.SetFloat(kSwayFactor, rig && rig->workbenchMode ? 0 : 1);
        }
    }
}

void SeafoodPresentation::MoveParts(float time, float power) const {
    restingTassels.ForEach([&](Transform& tassel, const Pose& rest, int i) {
        const Vector3 sway{4 * std::sin(1.3f * time + i), 3 * std::sin(0.8f * time + i),
                           3 * (1 + power) * std::sin(1.8f * time + i)};
        // Sets the rotation alone and leaves the tassel's position untouched.
        tassel.SetLocalRotation(rest.rotation * Quaternion::Euler(sway));
    });
    restingFragments.ForEach([&](Transform& fragment, const Pose& rest, int i) {
        const Vector3 drift{0.023f * std::sin(0.7f * time + i), 0.075f * power + 0.055f * std::sin(1.2f * time + 2 * i),
                            0.018f * std::cos(0.6f * time + i)};
        // The turn about y keeps growing while the other two rock: after ten seconds an even
        // fragment has turned 130 degrees and an odd one -100.
        const Vector3 tumble{9 * std::sin(0.5f * time + i), (i % 2 == 0 ? 13 : -10) * time,
                             7 * std::sin(0.8f * time + i)};
        fragment.SetLocalPose({rest.position + drift, rest.rotation * Quaternion::Euler(tumble)});
    });
}

void SeafoodPresentation::DrawCurrents(float time, float power) const {
    for (int index = 0; index < std::ssize(currents); ++index) {
        if (LineRenderer* line = currents[index].Get()) {
            line->SetEnabled(EffectsOn());
            // Hidden lines keep their old points, which are all rewritten in the Sample that shows
            // them again.
            if (EffectsOn()) {
                WindCurrent(*line, index, time, power);
            }
        }
    }
}

}  // namespace Quorvane::Seafood
