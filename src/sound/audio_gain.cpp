/*
 * Scales samples by one of two user volumes, chosen by the name of the object when its source is
 * added.
 */
#include "sound/audio_gain.h"

#include "engine/scene/scene_object.h"
#include "model/settings/user_settings.h"

namespace Quorvane {
namespace {

// Each volume gets a function of its own, so the filter carries no state. The gain is read once a
// call, so a block is scaled evenly.
template <float (*Gain)()>
void ApplyGain(std::span<float> samples, int /*channels*/) noexcept {
    const float gain = Gain();
    if (gain == 1) {
        return;
    }
    for (float& sample : samples) {
        sample *= gain;
    }
}

}  // namespace

SampleFilter RodedAudioGain::Filter() const {
    return furnace ? ApplyGain<RodedUserSettings::FurnaceGain> : ApplyGain<RodedUserSettings::EffectsGain>;
}

AudioSource& RodedAudioRegistration::AddRodedAudioSource(SceneObject& owner) {
    AudioSource& source = owner.AddComponent<AudioSource>();
    EnsureRodedAudioGain(owner);
    return source;
}

AudioSource& RodedAudioRegistration::AddRodedAudioSource(std::string name, Transform& parent) {
    return AddRodedAudioSource(CreateObject(std::move(name), &parent));
}

RodedAudioGain& RodedAudioRegistration::EnsureRodedAudioGain(SceneObject& owner) {
    RodedAudioGain& gain = owner.GetOrAddComponent<RodedAudioGain>();
    // The name is read only here, so an object has to be named before it gets its source.
    gain.furnace = owner.Name() == kFurnaceObjectName;
    return gain;
}

}  // namespace Quorvane
