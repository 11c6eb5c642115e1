/*
 * Varies the lamps with noise and adds an impact that a strike sets and Update lets fall to zero.
 * Enabling captures the instrument's rest rotation and subscribes; disabling unsubscribes and
 * applies neither flicker nor impact, which puts lamps and instrument back at rest.
 */
#include "visuals/atmosphere/workshop_atmosphere.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/light.h"

namespace Quorvane {
namespace {

constexpr float kFlicker = 0.1f;
constexpr float kFlickerRate = 0.73f;
constexpr float kNoiseRowSpacing = 5.3f;

constexpr float kPlainImpact = 0.35f;
constexpr float kImpactFade = 5;
constexpr float kImpactBrightening = 0.045f;
constexpr float kTrembleRate = 91;
constexpr float kTrembleDegrees = 0.23f;

}  // namespace

void RodedWorkshopAtmosphere::OnEnable() {
    rest = instrument ? instrument->LocalRotation() : Quaternion{};
    if (room) {
        strikes = room->StrikeResolved.Subscribe([this](const RodedStrikeResult& result) {
            impact = result.outcome == RodedOutcome::GreatSuccess ? 1 : kPlainImpact;
        });
    }
}

void RodedWorkshopAtmosphere::OnDisable() {
    strikes.End();
    impact = 0;
    Apply(0);
}

void RodedWorkshopAtmosphere::Update() {
    Apply(kFlicker);
    // At 5 a second, a great success fades in 0.2 seconds and a plain blow in 0.07.
    impact = MoveTowards(impact, 0, kImpactFade * Time::Delta());
}

void RodedWorkshopAtmosphere::Apply(float flicker) const {
    for (std::size_t i = 0; i < std::min(practicals.size(), levels.size()); ++i) {
        if (practicals[i]) {
            // Each lamp reads its own row of the noise, so that they do not flicker in step.
            const float noise =
                PerlinNoise(kFlickerRate * Time::Now(), kNoiseRowSpacing * static_cast<float>(i)) - 0.5f;
            practicals[i]->intensity = levels[i] * (1 + flicker * noise + kImpactBrightening * impact);
        }
    }
    if (instrument) {
        instrument->SetLocalRotation(
            rest * Quaternion::Euler(0, 0, std::sin(kTrembleRate * Time::Now()) * impact * kTrembleDegrees));
    }
}

}  // namespace Quorvane
