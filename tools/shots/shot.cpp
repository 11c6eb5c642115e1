/*
 * Writes a shoot's images to PNG files in its folder, which is created if need be, and shrinks
 * images by averaging squares of pixels, as brief shoots do before they save.
 */
#include "shots/shot.h"

#include <algorithm>
#include <filesystem>

namespace Tools {
namespace {

constexpr int kBriefShrinking = 4;

}  // namespace

void Shoot::Save(const Image& image, std::string_view moment) const {
    std::filesystem::create_directories(folder);
    const std::string path = fmt::format("{}/{}{}{}.png", folder, name, moment.empty() ? "" : "-", moment);
    // An image with a side under 4 pixels would shrink to nothing, so it is saved whole.
    const bool shrink = Brief() && std::min(image.width, image.height) >= kBriefShrinking;
    if (!(shrink ? Shrunk(image, kBriefShrinking).SavePng(path) : image.SavePng(path))) {
        throw std::runtime_error(path + " cannot be written");
    }
    fmt::print("{}\n", path);
}

Image Shrunk(const Image& large, int factor) {
    const int samples = factor * factor;
    // The division drops what is left over: 10 pixels shrunk by 4 become 2, and the last 2 are not
    // read.
    Image small(large.width / factor, large.height / factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Color sum = kClear;
            for (int i = 0; i < samples; ++i) {
                sum = sum + large.Pixel(x * factor + i % factor, y * factor + i / factor);
            }
            small.SetPixel(x, y, sum * (1.0f / static_cast<float>(samples)));
        }
    }
    return small;
}

}  // namespace Tools
