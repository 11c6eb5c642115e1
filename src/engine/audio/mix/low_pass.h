#pragma once

#include <array>
#include <span>

#include "engine/audio/mix/format.h"
#include "engine/core/data/fields.h"

namespace Engine {

struct LowPassSettings {
    /// In hertz.
    float cutoff = 5000;

    /// The filter's Q, which is also its gain at the cut-off.
    float resonance = 1;
    ENGINE_FIELDS(LowPassSettings, cutoff, resonance)
};

/// A two-pole resonant low-pass. It is a state-variable filter, which stays stable while its settings move.
class LowPass {
public:
    void Process(std::span<float> stereo, LowPassSettings settings);

private:
    std::array<float, kMixChannels> band{};
    std::array<float, kMixChannels> low{};
};

}  // namespace Engine
