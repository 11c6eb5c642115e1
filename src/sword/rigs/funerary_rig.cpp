/*
 * Loops one animation clip and, when awakened, makes the effects flare and fade over 1.4 seconds.
 * Awaken merely stamps the time in burst; Update turns its age into a gain and empties burst when
 * the pulse is over.
 */
#include "sword/rigs/funerary_rig.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "sword/rigs/rig_effects.h"

namespace Quorvane::Funerary {
namespace {

constexpr float kPulseSeconds = 1.4f;
constexpr float kRiseSeconds = 0.1f;
constexpr float kDecayRate = 4;
constexpr float kPulseGain = 2.5f;

template <class Part, class Action>
void ForEachPresent(const std::vector<Handle<Part>>& parts, Action&& action) {
    for (const Handle<Part> part : parts) {
        if (part) {
            action(*part);
        }
    }
}

}  // namespace

void FuneraryRig::OnCreate() {
    baseLight = BaseGlow(effects, kBlack);
    playback = visual ? visual->GetComponent<Animator>() : nullptr;
    if (playback) {
        playback->Play(clip);
    }
}

void FuneraryRig::Update() {
    if (playback) {
        playback->SetEnabled(animationEnabled);
    }
    if (!burst) {
        return;
    }
    const float age = Time::Now() - *burst;
    if (age < kPulseSeconds) {
        // The decay runs from the awakening itself, so the pulse stays below 1: at 0.1 s it is
        // exp(-0.4), about 0.67, for a gain of about 2.7.
        const float pulse = std::exp(-kDecayRate * age) * std::sin(Clamp01(age / kRiseSeconds) * kPi / 2);
        ShowGlow(effects, baseLight, 1 + kPulseGain * pulse);
    } else {
        burst.reset();
        // Drops the values that the flare left on the effects. As burst is now empty, this happens
        // once for each pulse.
        ForEachPresent(effects, [](Renderer& effect) { effect.Properties().Clear(); });
    }
}

void FuneraryRig::Awaken() {
    if (effectsEnabled) {
        burst = Time::Now();
    }
}

void FuneraryRig::SetEffects(bool enabled) {
    effectsEnabled = enabled;
    ForEachPresent(effects, [&](Renderer& effect) { effect.SetEnabled(enabled); });
    ForEachPresent(lights, [&](Light& light) { light.SetEnabled(enabled); });
}

void FuneraryRig::Sample(float time) {
    if (const AnimationClip* looped = playback ? playback->FindClip(clip) : nullptr) {
        // Wraps the time into one loop: 5 s into a clip of 2 s is shown as 1 s.
        playback->Sample(clip, Repeat(time, looped->length));
    }
}

}  // namespace Quorvane::Funerary
