/*
 * Passes a source's calls to one Playback, made when the first sound starts and reused after that.
 * Starting a sound needs an active, enabled source and goes through Wake; stopping and the queries
 * use only a playback that already exists.
 */
#include "engine/audio/source.h"

#include "engine/audio/audio.h"
#include "engine/audio/playback.h"

namespace Engine {

void AudioSource::Spatialize(float blend, float nearest, float farthest) {
    spatialBlend = blend;
    minDistance = nearest;
    maxDistance = farthest;
}

void AudioSource::Play(float startSeconds) {
    if (ActiveAndEnabled()) {
        Wake().Play(clip, startSeconds);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (ActiveAndEnabled()) {
        Wake().PlayOneShot(std::move(shot), volumeScale);
    }
}

void AudioSource::Stop() {
    if (playback) {
        playback->Stop();
    }
}

bool AudioSource::IsPlaying() const {
    return playback && playback->IsPlaying();
}

float AudioSource::Position() const {
    return playback ? playback->Position() : 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

Playback& AudioSource::Wake() {
    if (!playback) {
        playback = std::make_shared<Playback>(this);
    }
    // Every start hands the playback over again, not just the one that created it.
    Audio::Follow(playback);
    return *playback;
}

}  // namespace Engine
