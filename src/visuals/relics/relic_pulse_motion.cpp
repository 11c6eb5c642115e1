/*
 * Works out scale, height and roll afresh from the age in each Update, on top of the local
 * position that OnCreate stores, so nothing adds up from frame to frame.
 */
#include "visuals/relics/relic_pulse_motion.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Quorvane {
namespace {

constexpr float kFirstScale = 0.15f;
constexpr float kGrowSeconds = 0.07f;
constexpr float kSwellSeconds = 0.16f;
constexpr float kWobbleSeconds = 0.24f;
constexpr float kShrinksFrom = 0.25f;
constexpr float kLifeSeconds = 0.37f;

}  // namespace

void RodedRelicPulseMotion::OnCreate() {
    home = GetTransform().LocalPosition();
    // Keeps the model from standing at full size before the first Update.
    GetTransform().SetLocalScale(Vector3::Uniform(kFirstScale));
}

void RodedRelicPulseMotion::Update() {
    age += Time::UnscaledDelta();
    const float grown = Clamp01(age / kGrowSeconds);
    const float gone = InverseLerp(kShrinksFrom, kLifeSeconds, age);
    const float swell = 1 + 0.1f * std::sin(kPi * Clamp01(age / kSwellSeconds));
    const float roll = -7 * std::sin(kPi * Clamp01(age / kWobbleSeconds));

    Transform& transform = GetTransform();
    transform.SetLocalScale(Vector3::Uniform((1 - gone * gone) * swell * Lerp(kFirstScale, 1, SmoothStep(grown))));
    // Rises from 0.024 below home to 0.012 above it. The roll is back at 0 after 0.24 seconds,
    // just before the shrinking starts at 0.25.
    transform.SetLocalPose({home + kUp * (0.012f * gone - 0.024f * (1 - grown)), Quaternion::Euler(0, 0, roll)});
    if (age >= kLifeSeconds) {
        Destroy(&Owner());
    }
}

}  // namespace Quorvane
