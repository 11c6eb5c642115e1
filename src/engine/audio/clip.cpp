/*
 * Decodes an Ogg Vorbis file into interleaved float samples and checks the layout of a clip.
 * Decode first looks for a complete last page, then opens the decoder, reads until no frames are
 * left and hands the samples to the constructor. A file with more than two channels gets as far as
 * the constructor, which refuses it. Failures leave as exceptions, so no half-made clip is
 * returned.
 */
#include "engine/audio/clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/core/io/resources.h"

namespace Engine {
namespace {

constexpr int kDecodeChunk = 4096;

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

// The decoder reads from these bytes without copying them, so they must outlive it.
Decoder OpenVorbis(const std::string& bytes) {
    int error = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    Decoder decoder(stb_vorbis_open_memory(data, static_cast<int>(bytes.size()), &error, nullptr), stb_vorbis_close);
    if (!decoder) {
        throw std::runtime_error("it is not an Ogg Vorbis file");
    }
    return decoder;
}

// The length that the file states is not trusted with an allocation.
std::vector<float> ReadSamples(stb_vorbis* decoder, int channels) {
    std::vector<float> samples;
    // The size counts floats, not frames: in stereo the chunk has room for 2048 frames.
    std::array<float, kDecodeChunk> chunk{};
    while (const int frames = stb_vorbis_get_samples_float_interleaved(decoder, channels, chunk.data(), kDecodeChunk)) {
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t{frames} * channels);
    }
    samples.shrink_to_fit();
    return samples;
}

// The decoder takes a file that breaks off for a shorter sound, so look for the page that marks the end of the stream.
bool EndsWithLastPage(std::string_view bytes) {
    constexpr std::size_t kFlagsOffset = 5;
    constexpr std::size_t kSegmentCountOffset = 26;
    constexpr unsigned kEndOfStream = 4;
    // With no page found rfind gives npos, which the min turns into an empty view, and that fails
    // the next check.
    const std::string_view page = bytes.substr(std::min(bytes.rfind("OggS"), bytes.size()));
    if (page.size() <= kSegmentCountOffset) {
        return false;
    }
    const std::size_t segments = static_cast<unsigned char>(page[kSegmentCountOffset]);
    // A page is a header of 27 bytes, a table of sizes, then the data. For a table of 255 and 10
    // that is 27 + 2 + 265 = 294 bytes, and a view with fewer was cut off.
    std::size_t size = kSegmentCountOffset + 1 + segments;
    for (const char segment : page.substr(kSegmentCountOffset + 1, segments)) {
        size += static_cast<unsigned char>(segment);
    }
    return size <= page.size() && (static_cast<unsigned char>(page[kFlagsOffset]) & kEndOfStream) != 0;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int rate, int channels)
    : name(std::move(name)), samples(std::move(samples)), rate(rate), channels(channels) {
    // The parameter has been moved from, hence this->samples. The channels are checked before the
    // modulo, so it cannot divide by 0.
    if (rate <= 0 || (channels != 1 && channels != 2) || this->samples.size() % channels != 0) {
        throw std::invalid_argument("a clip needs a positive rate and whole frames of one or two channels");
    }
    std::ranges::replace_if(this->samples, [](float sample) { return !std::isfinite(sample); }, 0.0f);
}

std::shared_ptr<AudioClip> AudioClip::Decode(const ResourceFile& file) {
    if (!EndsWithLastPage(file.bytes)) {
        throw std::runtime_error("it is cut short or is not an Ogg file");
    }
    const Decoder decoder = OpenVorbis(file.bytes);
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    std::vector<float> samples = ReadSamples(decoder.get(), info.channels);
    if (samples.empty()) {
        throw std::runtime_error("it holds no samples");
    }
    return std::make_shared<AudioClip>(file.path.substr(file.path.rfind('/') + 1), std::move(samples),
                                       static_cast<int>(info.sample_rate), info.channels);
}

}  // namespace Engine
