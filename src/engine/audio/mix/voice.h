#pragma once

#include <atomic>
#include <memory>
#include <span>

#include "engine/audio/clip.h"
#include "engine/audio/mix/format.h"

namespace Engine {

/// What the game wants of a voice at present.
struct VoiceControls {
    StereoGain gain;
    float pitch = 1;

    /// Where in the clip to begin, in seconds. It is read once, when the mixer first meets the voice.
    double start = 0;

    bool loop = false;

    /// Both fade the voice out. One that is held keeps its place and fades in again; one that is stopped finishes.
    bool held = false;
    bool stopped = false;
};

/// One playing of a clip, as the audio thread sees it. Other threads may only make it, ask `Finished` and destroy it.
class Voice {
public:
    explicit Voice(std::shared_ptr<const AudioClip> clip) : clip(std::move(clip)) {}

    /// Adds the voice to a block of the mix. A new gain is reached at the end of the block, so that nothing clicks.
    void MixInto(std::span<float> stereo, const VoiceControls& controls);

    bool Finished() const { return finished.load(std::memory_order_relaxed); }

private:
    template <int Channels>
    void Resample(std::span<float> stereo, double step, StereoGain target, bool loop) const;

    std::shared_ptr<const AudioClip> clip;

    // In frames of the clip.
    double cursor = 0;
    StereoGain gain;
    bool started = false;
    std::atomic<bool> finished = false;
};

}  // namespace Engine
