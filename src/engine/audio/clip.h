#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ResourceFile;

/// A sound held in memory as float samples. It never changes, so the audio thread may read it while anyone holds it.
class AudioClip {
public:
    static constexpr std::array<std::string_view, 1> kExtensions{".ogg"};
    static constexpr bool kDecodesInBackground = true;

    /// `samples` holds one channel, or two interleaved with the left first. Any other layout, or a rate that is not
    /// positive, throws. A sample that is not finite becomes silence.
    AudioClip(std::string name, std::vector<float> samples, int rate, int channels = 1);

    static std::shared_ptr<AudioClip> Decode(const ResourceFile& file);

    /// A loaded clip is named by the last part of its path.
    const std::string& Name() const { return name; }

    std::span<const float> Samples() const { return samples; }
    int Rate() const { return rate; }
    int Channels() const { return channels; }
    int Frames() const { return static_cast<int>(samples.size()) / channels; }
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(rate); }

private:
    std::string name;
    std::vector<float> samples;
    int rate;
    int channels;
};

}  // namespace Engine
