/*
 * Turns a text into quads in local space, on demand and in stages. FontInUse settles the font,
 * Layout breaks the text into lines, and RefreshMesh builds the quads; each stage compares its
 * inputs with those it last used and resets the next stage's record when they differ. FollowAtlas
 * is the one path that starts from outside, when the font's atlas has been rebuilt.
 */
#include "engine/text/world_text.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/text/text_batch.h"

namespace Engine {
namespace {

// These follow the order of the materials: the first draws glyphs, the second inline quads.
constexpr std::size_t kGlyphSubmesh = 0;
constexpr std::size_t kQuadSubmesh = 1;

}  // namespace

WorldText::WorldText() {
    castShadows = false;
    receiveShadows = false;
}

void WorldText::OnCreate() {
    if (!GetMaterial()) {
        SetMaterial(FontInUse().WorldMaterial());
    }
    JoinBatch();
}

void WorldText::JoinBatch() {
    batch = Owner().GetComponentInParents<TextBatch>();
    if (batch) {
        batch->Add(*this);
    }
}

Font& WorldText::FontInUse() const {
    if (!fontInUse || (font && font != fontInUse)) {
        fontInUse = font ? font : Font::Default();
        // The format does not name the font, so only this reset makes Layout run again for a new
        // one.
        laidOutFormat.reset();
    }
    return *fontInUse;
}

const TextLayout& WorldText::Layout() const {
    // This has to come before the comparison below, since it may reset laidOutFormat.
    const Typeface& face = FontInUse().Face();
    const TextFormat format{.size = fontSize,
                            .style = fontStyle,
                            .alignment = alignment,
                            .richText = richText,
                            .inlineQuads = true,
                            .lineSpacing = lineSpacing,
                            .wrapWidth = std::nullopt};
    if (format != laidOutFormat || text != laidOutText) {
        layout = TextLayout(face, text, format);
        laidOutText = text;
        laidOutFormat = format;
        builtLook.reset();
    }
    return layout;
}

void WorldText::ShrinkToWidth(float maxWidth) {
    if (const float width = Width(); maxWidth > 0 && width > maxWidth) {
        // Width grows in proportion to characterSize: at a width of 5 and a limit of 4, 0.01
        // becomes 0.008. A later, wider limit does not enlarge the text again.
        characterSize *= maxWidth / width;
    }
}

Bounds WorldText::LocalBounds() const {
    if (Layout().characters.empty()) {
        return {};
    }
    // Layout runs y down, so the lower left corner is at the full height and the upper right at 0.
    return Bounds::FromCorners(ToLocal({0, layout.size.y}), ToLocal({layout.size.x, 0}));
}

const Mesh* WorldText::MeshFor(const Camera&) {
    if (Layout().characters.empty() || (batch && batch->Draws(*this))) {
        return nullptr;
    }
    RefreshMesh();
    if (GetMaterial() && !GetMaterial()->Values().Has(kAtlasProperty)) {
        Properties(kGlyphSubmesh).SetTexture(kAtlasProperty, fontInUse->WorldAtlas().GetTexture());
    }
    return &mesh;
}

void WorldText::RefreshMesh() {
    // An empty builtLook equals no look, so a reset always leads to a new mesh.
    if (builtLook != Look{characterSize, anchor, color}) {
        BuildMesh();
        // Building comes first, as it asks for the glyphs and subscribes to the atlas.
        fontInUse->RebuildWorldAtlasIfFull();
    }
}

Vector3 WorldText::ToLocal(Vector2 point) const {
    // Moves the anchor to the origin and flips y. In a block of 200 by 100 with a pivot of (0.5,
    // 0.5), the point (200, 0) becomes (100, 50), then (0.1, 0.05) at a characterSize of 0.01.
    const Vector2 pivot = PivotOf(anchor);
    return Vector3{point.x - layout.size.x * pivot.x, layout.size.y * pivot.y - point.y, 0} *
           (characterSize * kUnitsPerPixel);
}

void WorldText::BuildMesh() {
    MeshData& data = mesh.Edit();
    data.Clear();
    for (const PlacedCharacter& placed : Layout().characters) {
        if (placed.character == kInlineQuad) {
            // The pen is on the baseline, so subtracting the size stands the square on it.
            const Rect rect{placed.pen.x, placed.pen.y - placed.size, placed.size, placed.size};
            AddQuad(data, rect, {0, 0, 1, 1}, kWhite.WithAlpha(color.a), kQuadSubmesh);
        } else if (const AtlasGlyph& glyph = fontInUse->WorldGlyph(placed.character, placed.style);
                   !glyph.part.IsEmpty()) {
            // Atlas glyphs have one size and are scaled to that of the character.
            AddQuad(data, glyph.RectAt(placed.pen, placed.size / Font::kWorldGlyphSize), glyph.part, placed.Ink(color),
                    kGlyphSubmesh);
        }
    }
    builtLook = Look{characterSize, anchor, color};
    // Subscribes only when the font has changed, not at every build.
    if (std::exchange(watchedFont, fontInUse.get()) != fontInUse.get()) {
        atlasRebuilt = fontInUse->AtlasRebuilt.Subscribe([this] { FollowAtlas(); });
    }
}

// The picture being drawn may hold this mesh already, so a text on show cannot wait to be asked.
void WorldText::FollowAtlas() {
    // A hidden text stops here and is rebuilt by the next RefreshMesh.
    builtLook.reset();
    if (Shown()) {
        BuildMesh();
        if (batch) {
            batch->Gather();
        }
    }
}

void WorldText::AddQuad(MeshData& data, const Rect& rect, const Rect& part, Color tint, std::size_t submesh) const {
    const std::uint32_t first = data.VertexCount();
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        data.positions.push_back(ToLocal({rect.x + rect.width * corner.x, rect.y + rect.height * corner.y}));
        data.normals.push_back(-kForward);
        // Corners run from the top down but v runs upward, so the top corners take MaxY.
        data.uvs.push_back({part.x + part.width * corner.x, part.MaxY() - part.height * corner.y});
        data.colors.push_back(tint);
    }
    data.AddQuad(first, first + 1, first + 2, first + 3, submesh);
}

WorldText& CreateWorldText(std::string name, Transform* parent) {
    return CreateObject(std::move(name), parent).AddComponent<WorldText>();
}

}  // namespace Engine
