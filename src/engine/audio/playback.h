#pragma once

#include <memory>
#include <vector>

#include "engine/audio/mix/mixer.h"
#include "engine/core/handle.h"

namespace Engine {

class AudioSource;

/// What one source is playing, on the main thread. It keeps each sound's place by the frame clock, so the game behaves
/// the same with any device or none, and it outlives its source until the mixer has faded the sounds out.
class Playback {
public:
    explicit Playback(Handle<AudioSource> source) : source(source) {}

    void Play(std::shared_ptr<const AudioClip> clip, float startSeconds);
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume);
    void Stop();

    bool IsPlaying() const;
    float Position() const;
    int Priority() const;

    /// Moves every sound on by a frame's real time. `mixed` says whether a mixer is working through the plans.
    void Advance(double seconds, bool mixed);

    /// Adds this source's strip. Each sound that is heard takes one of `freeVoices`, and without one it runs on
    /// unheard.
    void AddTo(MixPlan& plan, int& freeVoices);

    /// True once there is nothing left to hear, not even an echo.
    bool Silent() const { return sounds.empty() && !strip.reverb; }

private:
    struct Sound {
        std::shared_ptr<Voice> voice;
        VoiceControls controls;
        double length = 0;
        double position = 0;
        float volume = 1;
        bool oneShot = false;

        // The real time since it ended or was stopped.
        double overFor = 0;

        bool Over() const { return controls.stopped || position >= length; }
    };

    void Add(std::shared_ptr<const AudioClip> clip, double start, float volume, bool oneShot);
    void FollowSource(Sound& sound) const;
    void FindFilters();
    void ReleaseFilters(double seconds, bool mixed);

    Handle<AudioSource> source;
    std::vector<Sound> sounds;
    MixPlan::Strip strip;
    double quietFor = 0;
};

}  // namespace Engine
