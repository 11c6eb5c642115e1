#pragma once

#include <utility>
#include <vector>

#include "engine/audio/output.h"

namespace Engine {

/// Mixes into memory, in step with the frames and on their thread, so the same play gives the same samples.
class AudioRecorder final : public AudioOutput {
public:
    /// All that was mixed since the last call: interleaved stereo at `kMixRate`.
    std::vector<float> Take() { return std::exchange(samples, {}); }

    bool Running() const override { return true; }
    void Advance(double realSeconds) override;

private:
    std::vector<float> samples;
    double framesOwed = 0;
};

}  // namespace Engine
