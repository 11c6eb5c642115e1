/*
 * Turns a SoundSource's settings into an AudioSource placed under the given parent; the clip is
 * loaded last, through LoadOptional, and that step is skipped when the description names no path.
 */
#include "dragon/sound_source.h"

#include "engine/audio/clip.h"
#include "engine/core/io/resources.h"
#include "engine/scene/transform.h"
#include "sound/audio_gain.h"

namespace Quorvane {

AudioSource& SoundSource::CreateUnder(Transform& parent) const {
    AudioSource& source = RodedAudioRegistration::AddRodedAudioSource(std::string(name), parent);
    source.GetTransform().SetLocalPosition(localPosition);
    source.Spatialize(spatialBlend, minDistance, maxDistance);
    source.volume = volume;
    if (!clip.empty()) {
        source.clip = Resources::LoadOptional<AudioClip>(clip);
    }
    return source;
}

}  // namespace Quorvane
