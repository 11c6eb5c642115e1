#include "engine/audio/recorder.h"

#include "engine/audio/audio.h"
#include "engine/core/math/maths.h"

namespace Engine {

void AudioRecorder::Advance(double realSeconds) {
    // Whoever steps the frames may have started a sound between two of them.
    Audio::EndFrame();

    framesOwed += realSeconds * kMixRate;
    const int frames = std::max(0, RoundToInt(framesOwed));
    framesOwed -= frames;
    const std::size_t recorded = samples.size();
    samples.resize(recorded + static_cast<std::size_t>(frames) * kMixChannels);
    GetMixer().Render(std::span(samples).subspan(recorded));
}

}  // namespace Engine
