/*
 * Holds pixels in memory and converts them to and from PNG with the stb libraries. Rows run upward
 * here and downward in a PNG, so both directions pass through `FlipRows`. Access to single pixels
 * and pasting find their bytes through `Offset`, which does the bounds check.
 */
#include "engine/render/materials/image.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Engine {

// Negative sizes become zero and leave `bytes` empty. The parameters hide the members, so the
// clamped sizes must be read through `this`.
Image::Image(int width, int height, Color fill) : width(std::max(width, 0)), height(std::max(height, 0)) {
    const std::uint8_t pixel[kChannels]{ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    bytes.resize(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height) * kChannels);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = pixel[i % kChannels];
    }
}

Image Image::FromPng(std::string_view file) {
    Image image;
    // Asking for four channels makes stb expand grey or opaque files, so the file's own channel
    // count is not needed.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                              &image.width, &image.height, nullptr, kChannels),
        stbi_image_free);
    if (!pixels) {
        throw std::runtime_error("the image is malformed or cut short");
    }
    image.bytes.assign(pixels.get(), pixels.get() + std::ptrdiff_t{image.width} * image.height * kChannels);

    // A PNG's rows run downward.
    image.FlipRows();
    return image;
}

std::string Image::ToPng() const {
    // The flip works in place, so it is done on a copy to leave this image as it is.
    Image flipped = *this;
    flipped.FlipRows();
    std::string file;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    stbi_write_png_to_func(append, &file, width, height, kChannels, flipped.bytes.data(), width * kChannels);
    return file;
}

bool Image::SavePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    // An empty image gives false, though opening the path has already created or emptied the file.
    // The flush makes a failed write show in the result.
    return !bytes.empty() && (file << ToPng()).flush().good();
}

Color Image::Pixel(int x, int y) const {
    const std::size_t at = Offset(x, y);
    return Color::FromBytes(bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]);
}

void Image::SetPixel(int x, int y, Color color) {
    std::size_t at = Offset(x, y);
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        bytes[at++] = ToByte(channel);
    }
}

void Image::Paste(const Image& source, int x, int y) {
    const int left = std::max(x, 0);
    // Pasting 5 columns at x = -2 into a width of 10 gives `left` 0 and 3 columns, read from
    // source column 2. With no overlap `columns` is zero or less, and the loop ends before
    // `Offset` could throw.
    const int columns = std::min(x + source.width, width) - left;
    for (int row = std::max(y, 0); columns > 0 && row < std::min(y + source.height, height); ++row) {
        std::copy_n(&source.bytes[source.Offset(left - x, row - y)], columns * kChannels, &bytes[Offset(left, row)]);
    }
}

void Image::FlipRows() {
    const std::ptrdiff_t stride = std::ptrdiff_t{width} * kChannels;
    // Swaps rows from both ends towards the middle: of 5 rows, 0 changes with 4 and 1 with 3,
    // while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        const auto row = bytes.begin() + y * stride;
        std::swap_ranges(row, row + stride, bytes.end() - (y + 1) * stride);
    }
}

std::size_t Image::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range("The pixel lies outside the image.");
    }
    // In an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    return static_cast<std::size_t>(std::ptrdiff_t{y} * width + x) * kChannels;
}

}  // namespace Engine
