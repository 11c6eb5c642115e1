#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gpu_copy.h"
#include "engine/render/materials/image.h"

namespace Engine {

struct ResourceFile;

/// Pixels for shaders and the GUI. Rows run upward. It reaches the graphics device when it is first drawn.
class Texture {
public:
    /// The layers of a cube (+x, -x, +y, -y, +z, -z) or a volume are squares, stacked upward in one tall image.
    enum class Shape { Flat, Cube, Volume };

    /// `Coverage` has one byte per pixel and reads as white with that alpha. The last three are for render targets,
    /// and have no pixels outside the device.
    enum class Format { Rgba, Coverage, HalfFloat, DepthStencil, ShadowDepth };
    enum class Filter { Nearest, Bilinear, Mipmapped };
    enum class Wrap { Clamp, Repeat };

    /// The extension tells the shape. A loaded texture is clamped, and mipmapped unless it is a volume.
    static constexpr std::array<std::string_view, 3> kExtensions{".png", ".cube.png", ".volume.png"};
    static constexpr bool kDecodesInBackground = true;
    static std::shared_ptr<Texture> Decode(const ResourceFile& file);

    /// One white pixel.
    static const std::shared_ptr<Texture>& White();

    /// All zeros. A render target with several samples can be drawn into and copied, but not read by a shader.
    Texture(int width, int height, Format format = Format::Rgba, int samples = 1);

    /// Throws `std::runtime_error` when the image is not the stack of squares that the shape needs.
    explicit Texture(Image image, Shape shape = Shape::Flat);

    /// Fills a texture with what `paint(x, y)` returns for each pixel.
    template <class Paint>
    static std::shared_ptr<Texture> Generate(int width, int height, Paint paint) {
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.SetPixel(x, y, paint(x, y));
            }
        }
        return std::make_shared<Texture>(std::move(image));
    }

    std::string name;
    Filter filter = Filter::Bilinear;
    Wrap wrap = Wrap::Clamp;

    /// The size of one layer.
    int Width() const { return width; }
    int Height() const { return height; }
    int Layers() const { return layers; }
    int Samples() const { return samples; }
    Shape GetShape() const { return shape; }
    Format GetFormat() const { return format; }

    /// Throws `std::out_of_range` for a pixel that the texture does not hold.
    Color Pixel(int x, int y) const;

    std::span<const std::uint8_t> Bytes() const { return bytes; }

    /// Announces a change to some rows of a flat texture, or to all, and gives the bytes of the whole. Make the change
    /// straight away; only those rows are sent to the device again.
    std::span<std::uint8_t> EditRows(int first, int count);
    std::span<std::uint8_t> Edit() { return EditRows(0, height); }

private:
    friend class GpuTexture;

    int width;
    int height;
    int layers = 1;
    int samples = 1;
    Shape shape = Shape::Flat;
    Format format = Format::Rgba;
    std::vector<std::uint8_t> bytes;

    // The rows that the device has yet to be sent.
    mutable int changedFrom = 0;
    mutable int changedTo = 0;
    mutable GpuCopy gpu;
};

}  // namespace Engine
