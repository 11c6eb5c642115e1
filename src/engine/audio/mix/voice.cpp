/*
 * Plays a clip into the mix at a variable pitch by reading between its frames. `MixInto` settles
 * the target gain, has `Resample` add one block from the cursor, and only then moves the cursor
 * and takes over the new gain; `Resample` itself changes no member. Holding, stopping and changes
 * of volume are all gain ramps over one block.
 */
#include "engine/audio/mix/voice.h"

#include <cmath>

namespace Engine {
namespace {

// A Catmull-Rom curve through four samples. Straight lines would add a rasp to the clips of half the mixer's rate.
float Interpolate(float before, float from, float to, float after, float t) {
    const float slope = (to - before) * 0.5f;
    const float bend = before - 2.5f * from + 2 * to - 0.5f * after;
    const float twist = (after - before) * 0.5f + (from - to) * 1.5f;
    return ((twist * t + bend) * t + slope) * t + from;
}

// Beyond the ends of a clip there is silence, or the clip again.
float SampleNearEnds(const AudioClip& clip, int frame, int channel, float t, bool loop) {
    const int frames = clip.Frames();
    const auto at = [&](int index) {
        const bool sounds = loop || (index >= 0 && index < frames);
        // Adding `frames` first keeps the remainder from going negative: in a loop of 1000 frames,
        // index -1 reads frame 999 and index 1000 reads frame 0.
        return sounds ? clip.Samples()[(index + frames) % frames * clip.Channels() + channel] : 0.0f;
    };
    return Interpolate(at(frame - 1), at(frame), at(frame + 1), at(frame + 2), t);
}

}  // namespace

void Voice::MixInto(std::span<float> stereo, const VoiceControls& controls) {
    if (Finished()) {
        return;
    }
    const StereoGain target = controls.held || controls.stopped ? StereoGain{} : controls.gain;
    if (!started) {
        // A clip played from its beginning keeps its attack. Joined anywhere else, it has to fade in.
        started = true;
        cursor = controls.start * clip->Rate();
        gain = controls.start == 0 ? target : StereoGain{};
    }
    // Clip frames per mixer frame: a 24000 Hz clip at pitch 1 moves by 0.5.
    const double step = double{controls.pitch} * clip->Rate() / kMixRate;
    // The old gain counts too, or the block that fades a voice out would be skipped and the sound
    // cut off.
    const bool audible = !gain.Silent() || !target.Silent();
    if (audible && clip->Channels() == 1) {
        Resample<1>(stereo, step, target, controls.loop);
    } else if (audible) {
        Resample<2>(stereo, step, target, controls.loop);
    }
    // A held voice moves on only while its fade is heard; one that is merely silent keeps time.
    if (audible || !controls.held) {
        cursor += step * static_cast<double>(stereo.size()) / kMixChannels;
    }
    if (controls.loop) {
        cursor = std::fmod(cursor, clip->Frames());
    }
    gain = target;
    // Set after the mixing, so that a stopped voice has had its block to fade out.
    finished.store(controls.stopped || cursor >= clip->Frames(), std::memory_order_relaxed);
}

template <int Channels>
void Voice::Resample(std::span<float> stereo, double step, StereoGain target, bool loop) const {
    const float* samples = clip->Samples().data();
    const int clipFrames = clip->Frames();
    const float perFrame = kMixChannels / static_cast<float>(stereo.size());
    const StereoGain rise = StereoGain{target.left - gain.left, target.right - gain.right} * perFrame;
    StereoGain now = gain;
    double position = cursor;
    for (std::size_t i = 0; i < stereo.size(); i += kMixChannels, position += step) {
        const int frame = static_cast<int>(position);
        const auto t = static_cast<float>(position - frame);
        std::array<float, Channels> value{};
        for (int channel = 0; channel < Channels; ++channel) {
            // The curve reads from one frame before to two after, so only the inside of the clip
            // can do without the end checks.
            if (frame >= 1 && frame + 2 < clipFrames) [[likely]] {
                const float* at = samples + std::ptrdiff_t{frame} * Channels + channel;
                value[channel] = Interpolate(at[-Channels], at[0], at[Channels], at[2 * Channels], t);
            } else {
                value[channel] = SampleNearEnds(*clip, frame, channel, t, loop);
            }
        }
        now = {now.left + rise.left, now.right + rise.right};
        stereo[i] += value.front() * now.left;
        stereo[i + 1] += value.back() * now.right;
    }
}

}  // namespace Engine
