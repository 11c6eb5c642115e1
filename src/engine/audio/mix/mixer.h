#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/mix/low_pass.h"
#include "engine/audio/mix/reverb.h"
#include "engine/audio/mix/voice.h"

namespace Engine {

/// Everything that should be heard from now on. The plan keeps alive all that the audio thread will touch, and only
/// the main thread ever clears it, so the audio thread frees nothing and cannot meet anything that was freed.
struct MixPlan {
    struct Playing {
        std::shared_ptr<Voice> voice;
        VoiceControls controls;
    };

    /// The next `voiceCount` voices, summed and sent through whichever of these filters exist, in this order.
    struct Strip {
        std::size_t voiceCount = 0;
        SampleFilter sampleFilter = nullptr;
        std::shared_ptr<LowPass> lowPass;
        LowPassSettings lowPassSettings;
        std::shared_ptr<Reverb> reverb;
        ReverbSettings reverbSettings;
    };

    std::vector<Playing> voices;
    std::vector<Strip> strips;
    float volume = 1;
};

/// Turns plans into samples. The main thread drafts and publishes; one other thread at a time renders. Three plans
/// take turns, so neither side ever waits for the other.
class Mixer {
public:
    /// An empty plan to fill in.
    MixPlan& Draft();
    void Publish();

    /// Fills interleaved stereo from the latest plan. It neither locks nor allocates.
    void Render(std::span<float> stereo);

    /// How many samples the limiter has turned down so far. A mix with headroom enough leaves it at 0.
    std::uint64_t LimitedSamples() const { return limited.load(std::memory_order_relaxed); }

private:
    static constexpr std::size_t kBlockSamples = std::size_t{256} * kMixChannels;

    // Added to a plan's index until the renderer has taken that plan.
    static constexpr int kUnread = 4;

    void RenderBlock(const MixPlan& plan, std::span<float> block);
    void Master(std::span<float> block, float targetVolume);

    std::array<MixPlan, 3> plans;
    int drafting = 0;
    std::atomic<int> waiting = 1;

    // The rest belongs to the renderer.
    int rendering = 2;
    std::array<float, kBlockSamples> scratch{};
    float volume = 1;
    float loudest = 1;
    bool idle = true;
    std::atomic<std::uint64_t> limited = 0;
};

}  // namespace Engine
