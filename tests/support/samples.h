#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace Testing {

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// The root of the mean square.
inline double Level(std::span<const float> samples) {
    double sum = 0;
    for (const double sample : samples) {
        sum += sample * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

inline double Decibels(double level) {
    return 20 * std::log10(std::max(level, 1e-9));
}

/// The level of a sound over the time it is heard: from its first sample that is not silent to the last stretch of
/// `windowSamples` that comes within `range` decibels of its loudest stretch.
inline double SoundingLevel(std::span<const float> samples, std::size_t windowSamples, double range = 30) {
    const auto first = std::ranges::find_if(samples, [](float sample) { return sample != 0; });
    const std::span<const float> heard(first, samples.end());
    std::vector<double> windows;
    for (std::size_t start = 0; start + windowSamples <= heard.size(); start += windowSamples) {
        windows.push_back(Level(heard.subspan(start, windowSamples)));
    }
    if (windows.empty()) {
        return 0;
    }
    const double threshold = std::ranges::max(windows) * std::pow(10, -range / 20);
    const auto last = std::find_if(windows.rbegin(), windows.rend(), [&](double level) { return level >= threshold; });
    return Level(heard.first(static_cast<std::size_t>(windows.rend() - last) * windowSamples));
}

/// The greatest change from one sample to the next, which is how a click shows.
inline float LargestStep(std::span<const float> samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

/// One side of interleaved stereo: 0 is the left.
inline std::vector<float> Side(std::span<const float> stereo, std::size_t side) {
    std::vector<float> samples;
    for (std::size_t i = side; i < stereo.size(); i += 2) {
        samples.push_back(stereo[i]);
    }
    return samples;
}

inline std::vector<float> SineWave(double hertz, double seconds, int rate, double amplitude) {
    std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * rate)));
    for (double index = 0; float& sample : samples) {
        sample = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * index++ / rate));
    }
    return samples;
}

}  // namespace Testing
