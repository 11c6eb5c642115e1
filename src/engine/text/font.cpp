/*
 * Shares one font per typeface for as long as somebody holds it. Each font fills two atlases on
 * demand, plain coverage for the screen and distance fields for the world, and ties its world
 * material to the second.
 */
#include "engine/text/font.h"

#include <map>

#include "engine/core/io/resources.h"
#include "engine/core/strings/utf8.h"
#include "engine/render/materials/material.h"

namespace Engine {
namespace {

constexpr std::string_view kDefaultFamily = "Noto Sans CJK SC";
constexpr int kScreenAtlasSide = 2048;
constexpr int kWorldAtlasSide = 2048;

// The text shader relies on this.
constexpr int kWorldGlyphSpread = 6;

std::shared_ptr<Font> Shared(std::string_view family) {
    // Weak entries let a font die with its last user. The key stays behind, and the next request
    // puts a new font there.
    static std::map<const Typeface*, std::weak_ptr<Font>> fonts;
    const Typeface& typeface = Typeface::Installed(std::string(family));
    std::shared_ptr<Font> font = fonts[&typeface].lock();
    if (!font) {
        font = std::make_shared<Font>(typeface);
        fonts[&typeface] = font;
    }
    return font;
}

}  // namespace

std::shared_ptr<Font> Font::Decode(const ResourceFile& file) {
    return Shared(Utf8::Trim(file.bytes));
}

std::shared_ptr<Font> Font::Default() {
    return Shared(kDefaultFamily);
}

Font::Font(const Typeface& typeface)
    : typeface(typeface),
      screenAtlas(typeface, kScreenAtlasSide),
      worldAtlas(typeface, kWorldAtlasSide, kWorldGlyphSpread) {}

const AtlasGlyph& Font::WorldGlyph(char32_t character, FontStyle style) {
    // The size is fixed, so one entry serves a character and style however large the text is
    // drawn.
    return worldAtlas.Glyph({.character = character, .size = kWorldGlyphSize, .style = style});
}

const std::shared_ptr<Material>& Font::WorldMaterial() {
    if (!worldMaterial) {
        worldMaterial = Material::Create(kTextShader, "Font material");
        if (worldMaterial) {
            worldMaterial->SetTexture(kAtlasProperty, worldAtlas.GetTexture());
        }
    }
    return worldMaterial;
}

void Font::RebuildWorldAtlasIfFull() {
    // The event can be raised twice in one call. The atlas tests for overflow as soon as it
    // returns, so glyphs asked for later have no say in whether the atlas grows.
    worldAtlas.RebuildIfFull([&] { AtlasRebuilt.Raise(); });
}

}  // namespace Engine
