#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"

namespace Engine {

/// sRGB pixels with straight alpha, four bytes each. Rows run upward: (0, 0) is the bottom left.
struct Image {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Image() = default;
    Image(int width, int height, Color fill = kClear);

    /// Throws `std::runtime_error` for a file that is not a whole PNG. Any thread.
    static Image FromPng(std::string_view file);
    std::string ToPng() const;

    /// Writes a PNG to a path of the file system. False if that fails.
    bool SavePng(const std::string& path) const;

    /// Both throw `std::out_of_range` for a pixel outside the image.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Copies `source` in with its bottom left at (x, y). What falls outside is left out.
    void Paste(const Image& source, int x, int y);

    void FlipRows();

private:
    std::size_t Offset(int x, int y) const;
};

}  // namespace Engine
