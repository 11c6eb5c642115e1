#pragma once

#include "engine/audio/mix/mixer.h"

namespace Engine {

/// Where the sound goes for as long as this lives: an `AudioDevice` or an `AudioRecorder`. Without one, sources still
/// run their course, and nothing is mixed.
class AudioOutput {
public:
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    virtual ~AudioOutput();

    /// Null when there is none.
    static AudioOutput* Current();

    Mixer& GetMixer() { return mixer; }

    /// Whether anything is rendering the mixer's plans.
    virtual bool Running() const = 0;

    /// Called at the start of each frame, with the real time since the last.
    virtual void Advance(double realSeconds) = 0;

protected:
    /// Throws if there is one already: two mixers would move the same voices.
    AudioOutput();

private:
    Mixer mixer;
};

}  // namespace Engine
