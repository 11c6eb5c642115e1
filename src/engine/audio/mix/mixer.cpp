#include "engine/audio/mix/mixer.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine {
namespace {

// Per frame. The limiter lets go of 6 dB in about a seventh of a second.
constexpr float kLimiterRelease = 0.9999f;

void Filter(const MixPlan::Strip& strip, std::span<float> samples) {
    if (strip.sampleFilter) {
        strip.sampleFilter(samples, kMixChannels);
    }
    if (strip.lowPass) {
        strip.lowPass->Process(samples, strip.lowPassSettings);
    }
    if (strip.reverb) {
        strip.reverb->Process(samples, strip.reverbSettings);
    }
}

}  // namespace

MixPlan& Mixer::Draft() {
    MixPlan& plan = plans[drafting];
    plan.voices.clear();
    plan.strips.clear();
    return plan;
}

void Mixer::Publish() {
    drafting = waiting.exchange(drafting + kUnread, std::memory_order_acq_rel) % kUnread;
}

void Mixer::Render(std::span<float> stereo) {
    if (waiting.load(std::memory_order_relaxed) >= kUnread) {
        rendering = waiting.exchange(rendering, std::memory_order_acq_rel) % kUnread;
    }
    for (std::size_t done = 0; done < stereo.size(); done += kBlockSamples) {
        RenderBlock(plans[rendering], stereo.subspan(done, std::min(kBlockSamples, stereo.size() - done)));
    }
}

void Mixer::RenderBlock(const MixPlan& plan, std::span<float> block) {
    std::ranges::fill(block, 0.0f);
    const std::span<float> summed = std::span(scratch).first(block.size());
    std::span<const MixPlan::Playing> remaining = plan.voices;
    for (const MixPlan::Strip& strip : plan.strips) {
        std::ranges::fill(summed, 0.0f);
        for (const MixPlan::Playing& playing : remaining.first(strip.voiceCount)) {
            playing.voice->MixInto(summed, playing.controls);
        }
        remaining = remaining.subspan(strip.voiceCount);
        Filter(strip, summed);
        std::ranges::transform(block, summed, block.begin(), std::plus{});
    }
    // After silence there is nothing to glide from, and the first sound must not burst in at the old volume.
    if (idle) {
        volume = plan.volume;
    }
    idle = plan.strips.empty();
    Master(block, plan.volume);
}

// Glides to the listener's volume, and turns the mix down for as long as it would clip. Below that it changes nothing.
void Mixer::Master(std::span<float> block, float targetVolume) {
    const float rise = (targetVolume - volume) * kMixChannels / static_cast<float>(block.size());
    std::uint64_t limitedFrames = 0;
    for (std::size_t i = 0; i < block.size(); i += kMixChannels) {
        volume += rise;
        const float left = block[i] * volume;
        const float right = block[i + 1] * volume;
        loudest = std::max({1.0f, loudest * kLimiterRelease, std::abs(left), std::abs(right)});
        limitedFrames += loudest > 1 ? 1 : 0;
        block[i] = left / loudest;
        block[i + 1] = right / loudest;
    }
    volume = targetVolume;
    limited.fetch_add(limitedFrames * std::uint64_t{kMixChannels}, std::memory_order_relaxed);
}

}  // namespace Engine
