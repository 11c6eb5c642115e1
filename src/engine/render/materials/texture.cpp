/*
 * Makes textures from images or as blank storage, and gives checked access to their pixels. Decode
 * takes the shape from the extension, and the image constructor divides a tall image into layers
 * to suit it. EditRows gathers changed rows into one span, which is kept beside the bytes until
 * the device has them.
 */
#include "engine/render/materials/texture.h"

#include <stdexcept>

#include "engine/core/io/resources.h"

namespace Engine {
namespace {

constexpr int kCubeFaces = 6;

int BytesPerPixel(Texture::Format format) {
    return format == Texture::Format::Rgba ? Image::kChannels : (format == Texture::Format::Coverage ? 1 : 0);
}

Texture::Shape ShapeOf(std::string_view extension) {
    if (extension == ".png") {
        return Texture::Shape::Flat;
    }
    return extension == ".cube.png" ? Texture::Shape::Cube : Texture::Shape::Volume;
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(const ResourceFile& file) {
    auto texture = std::make_shared<Texture>(Image::FromPng(file.bytes), ShapeOf(file.extension));
    texture->name = file.path;
    texture->filter = texture->shape == Shape::Volume ? Filter::Bilinear : Filter::Mipmapped;
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Image(1, 1, kWhite));
    return white;
}

Texture::Texture(int width, int height, Format format, int samples)
    : width(std::max(width, 1)), height(std::max(height, 1)), samples(samples), format(format) {
    // The members are used because they are at least 1, and the product is widened because 65536 x
    // 65536 would overflow an int. A render target has 0 bytes per pixel, so its storage stays
    // empty.
    bytes.resize(static_cast<std::size_t>(std::ptrdiff_t{this->width} * this->height * BytesPerPixel(format)));
}

Texture::Texture(Image image, Shape shape)
    : width(image.width), height(image.height), shape(shape), bytes(std::move(image.bytes)) {
    if (shape != Shape::Flat) {
        // A cube 64 wide must come from an image 384 tall (6 x 64), and a volume 16 wide from one
        // 256 tall (16 x 16).
        layers = shape == Shape::Cube ? kCubeFaces : width;
        height = width;
    }
    if (bytes.empty() || height * layers != image.height) {
        throw std::runtime_error("the image's size does not suit the texture's shape");
    }
}

Color Texture::Pixel(int x, int y) const {
    // Here y runs on through the layers: in a cube of size 64, y = 70 is row 6 of the second face.
    if (x < 0 || y < 0 || x >= width || y >= height * layers || bytes.empty()) {
        throw std::out_of_range("The texture holds no such pixel.");
    }
    const std::uint8_t* pixel = bytes.data() + (std::ptrdiff_t{y} * width + x) * BytesPerPixel(format);
    return format == Format::Coverage ? Color::FromBytes(255, 255, 255, pixel[0])
                                      : Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

std::span<std::uint8_t> Texture::EditRows(int first, int count) {
    // Pending and new rows merge into one span, gaps included: at a height of 16, rows 2 up to 5
    // followed by EditRows(10, 3) become 2 up to 13.
    const bool unchanged = changedFrom >= changedTo;
    changedFrom = Clamp(unchanged ? first : std::min(changedFrom, first), 0, height);
    changedTo = Clamp(unchanged ? first + count : std::max(changedTo, first + count), 0, height);
    return bytes;
}

}  // namespace Engine
