#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/event.h"
#include "engine/text/glyph_atlas.h"

namespace Engine {

class Material;
struct ResourceFile;

/// The shader of world texts, and the name under which it takes the font's atlas.
inline constexpr std::string_view kTextShader = "Engine/Text";
inline constexpr std::string_view kAtlasProperty = "_MainTex";

/// A typeface with the pictures of the glyphs in use: exact ones at their size on the screen for the GUI, and distance
/// fields, which serve every size, for world texts. It needs no graphics device. Main thread only.
class Font {
public:
    /// A ".font" file holds the name of an installed family. All who ask for one family share one font.
    static constexpr std::array<std::string_view, 1> kExtensions{".font"};
    static std::shared_ptr<Font> Decode(const ResourceFile& file);

    /// The font of texts that name none. Throws when it is not installed.
    static std::shared_ptr<Font> Default();

    /// The em, in pixels, of the glyphs in the world atlas.
    static constexpr float kWorldGlyphSize = 56;

    explicit Font(const Typeface& typeface);

    const Typeface& Face() const { return typeface; }

    GlyphAtlas& ScreenAtlas() { return screenAtlas; }
    GlyphAtlas& WorldAtlas() { return worldAtlas; }
    const AtlasGlyph& WorldGlyph(char32_t character, FontStyle style);

    /// Draws world texts that have no material of their own. Null when its shader is missing.
    const std::shared_ptr<Material>& WorldMaterial();

    /// Empties the world atlas if a glyph has found no room, and raises `AtlasRebuilt`. The texture stays the same
    /// object, so materials need no care; world texts ask for their glyphs again by themselves.
    void RebuildWorldAtlasIfFull();
    Event<> AtlasRebuilt;

private:
    const Typeface& typeface;
    GlyphAtlas screenAtlas;
    GlyphAtlas worldAtlas;
    std::shared_ptr<Material> worldMaterial;
};

}  // namespace Engine
