/*
 * Rasterises each requested glyph once, turns it into a distance field or strengthened coverage,
 * and packs it into shelves of one texture. The map remembers where each glyph went, while shelves
 * and texture rows record the space taken. When no shelf has room, a flag is set and the glyph
 * stays empty until a restart clears map, shelves and texture together.
 */
#include "engine/text/glyph_atlas.h"

#include <utility>

#include "engine/render/materials/texture.h"
#include "engine/text/distance_field.h"

namespace Engine {
namespace {

constexpr int kLargestSide = 4096;

// An empty pixel between glyphs keeps filtering from reaching a neighbour.
constexpr int kGap = 1;
constexpr int kShelfStep = 4;

// Blending in sRGB thins light strokes on a dark ground, which is nearly all that the interface shows.
constexpr float kCoverageGamma = 0.8f;

GlyphImage Strengthened(GlyphImage image) {
    for (std::uint8_t& pixel : image.pixels) {
        // An exponent below 1 lifts the middle and leaves both ends alone: 64 comes to about 84.
        pixel = ToByte(std::pow(static_cast<float>(pixel) / 255, kCoverageGamma));
    }
    return image;
}

}  // namespace

std::size_t GlyphAtlas::RequestHash::operator()(const GlyphRequest& request) const {
    // Style is left out, so the bold and normal forms of a character collide here and equality
    // tells them apart.
    return request.character + static_cast<std::size_t>(request.size * 16 + request.shift * 4) * 65599;
}

const AtlasGlyph& GlyphAtlas::Glyph(const GlyphRequest& request) {
    // An empty result is kept too, so a glyph without room is not rasterised again before the next
    // restart. References stay valid while the map grows, but a restart ends them.
    const auto [entry, added] = glyphs.try_emplace(request);
    if (added) {
        GlyphImage image = typeface.Rasterise(request);
        entry->second = Store(spread > 0 ? ToDistanceField(image, spread) : Strengthened(std::move(image)));
    }
    return entry->second;
}

const std::shared_ptr<Texture>& GlyphAtlas::GetTexture() {
    if (!texture) {
        texture = std::make_shared<Texture>(side, side, Texture::Format::Coverage);
    }
    return texture;
}

void GlyphAtlas::Restart(bool grow) {
    // The larger side is kept for later restarts: 2048 becomes 4096 and then stays there.
    side = grow ? std::min(2 * side, kLargestSide) : side;
    *GetTexture() = Texture(side, side, Texture::Format::Coverage);
    shelves.clear();
    glyphs.clear();
    overflowed = false;
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    // Heights are rounded up to the step, so 21 and 23 both go on a shelf of 24. A glyph never
    // goes on a taller shelf than that, even if one has room.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= side) {
            return &shelf;
        }
    }
    const int bottom = shelves.empty() ? kGap : shelves.back().bottom + shelves.back().height;
    if (bottom + shelfHeight > side || kGap + width > side) {
        return nullptr;
    }
    shelves.push_back({bottom, shelfHeight, kGap});
    // Points into the vector, so it holds only until the next shelf is added.
    return &shelves.back();
}

AtlasGlyph GlyphAtlas::Store(const GlyphImage& image) {
    if (image.pixels.empty()) {
        return {};
    }
    const int width = image.box.Width();
    const int height = image.box.Height();
    Shelf* shelf = FindShelf(width + kGap, height + kGap);
    if (!shelf) {
        overflowed = true;
        return {};
    }
    // On a new shelf a glyph 10 wide starts at 1 and leaves `used` at 12, with the gap already
    // counted.
    const int left = std::exchange(shelf->used, shelf->used + width + kGap);
    const std::span<std::uint8_t> bytes = GetTexture()->EditRows(shelf->bottom, height);
    for (std::ptrdiff_t row = 0; row < height; ++row) {
        // The offset counts from the texture's first row, not from the first edited one.
        std::copy_n(image.pixels.begin() + row * width, width, bytes.begin() + (shelf->bottom + row) * side + left);
    }
    const auto share = [&](int pixels) { return static_cast<float>(pixels) / static_cast<float>(side); };
    return {image.box, {share(left), share(shelf->bottom), share(width), share(height)}};
}

}  // namespace Engine
