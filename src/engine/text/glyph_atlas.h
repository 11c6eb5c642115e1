#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/math/shapes.h"
#include "engine/text/typeface.h"

namespace Engine {

class Texture;

struct AtlasGlyph {
    /// In pixels of the size that was asked for. It is empty for white space, and for a glyph that found no room.
    GlyphMetrics box;

    /// In texture coordinates, from the bottom left.
    Rect part;

    /// Where the picture goes for a pen position, with y down.
    Rect RectAt(Vector2 pen, float scale) const {
        return {pen.x + static_cast<float>(box.left) * scale, pen.y - static_cast<float>(box.top) * scale,
                static_cast<float>(box.Width()) * scale, static_cast<float>(box.Height()) * scale};
    }
};

/// One texture that gathers the pictures of glyphs as they are asked for.
class GlyphAtlas {
public:
    /// With a `spread`, the pictures are distance fields that reach so many pixels from the outline.
    GlyphAtlas(const Typeface& typeface, int side, int spread = 0) : typeface(typeface), side(side), spread(spread) {}

    const AtlasGlyph& Glyph(const GlyphRequest& request);

    /// Always the same object, also after a rebuild.
    const std::shared_ptr<Texture>& GetTexture();

    /// Does nothing unless a glyph has found no room. The atlas is then emptied and `askAgain` must ask for every glyph
    /// that is still in use. If even those do not fit, the same happens once more with a larger atlas.
    template <class Ask>
    void RebuildIfFull(Ask&& askAgain) {
        for (int attempt = 0; attempt < 2 && overflowed; ++attempt) {
            Restart(attempt > 0);
            askAgain();
        }
    }

private:
    struct RequestHash {
        std::size_t operator()(const GlyphRequest& request) const;
    };

    /// A row of glyphs of about one height.
    struct Shelf {
        int bottom = 0;
        int height = 0;
        int used = 0;
    };

    void Restart(bool grow);
    Shelf* FindShelf(int width, int height);
    AtlasGlyph Store(const GlyphImage& image);

    const Typeface& typeface;
    int side;
    int spread;
    std::shared_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    std::unordered_map<GlyphRequest, AtlasGlyph, RequestHash> glyphs;
    bool overflowed = false;
};

}  // namespace Engine
