#pragma once

#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace Engine {

class TextBatch;

/// A text in the scene, in its object's xy plane and read from the -z side. It is its own renderer, and sharp at any
/// distance. Change the fields freely: the bounds follow at once, and nothing is redone for a text that stays the same.
///
/// The first material draws the characters; without one, the font's does. The second draws inline quads.
class WorldText final : public Renderer {
public:
    /// One font pixel is this many local units for each unit of `characterSize`.
    static constexpr float kUnitsPerPixel = 0.1f;

    WorldText();

    std::string text;

    /// Null stands for the engine's default font.
    std::shared_ptr<Font> font;
    int fontSize = 64;
    float characterSize = 0.01f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1;
    bool richText = true;

    /// Its alpha also fades the parts that have a colour tag.
    Color color = kWhite;
    ENGINE_DERIVED_FIELDS(WorldText, Renderer, text, font, fontSize, characterSize, fontStyle, anchor, alignment,
                          lineSpacing, richText, color)

    Font& FontInUse() const;
    const TextLayout& Layout() const;

    /// In local units.
    float Width() const { return LocalBounds().Size().x; }

    /// Makes the characters smaller, if need be, so that the text is no wider than `maxWidth`. 0 sets no limit.
    void ShrinkToWidth(float maxWidth);

    /// The box round the lines, whatever their characters; a point for an empty text.
    Bounds LocalBounds() const override;
    const Mesh* MeshFor(const Camera& camera) override;

    void OnCreate() override;
    void OnParentChanged() override { JoinBatch(); }

private:
    friend class TextBatch;

    /// What a mesh depends on besides the layout.
    struct Look {
        float characterSize = 0;
        TextAnchor anchor = TextAnchor::UpperLeft;
        Color color;

        bool operator==(const Look&) const = default;
    };

    /// From the layout's pixels to local space.
    Vector3 ToLocal(Vector2 point) const;
    void JoinBatch();
    void RefreshMesh();
    void BuildMesh();
    void FollowAtlas();
    void AddQuad(MeshData& data, const Rect& rect, const Rect& part, Color tint, std::size_t submesh) const;

    mutable std::shared_ptr<Font> fontInUse;
    mutable std::string laidOutText;
    mutable std::optional<TextFormat> laidOutFormat;
    mutable TextLayout layout;
    mutable std::optional<Look> builtLook;
    Mesh mesh;
    Handle<TextBatch> batch;
    const Font* watchedFont = nullptr;
    Subscription atlasRebuilt;
};

/// A new object with a world text on it.
WorldText& CreateWorldText(std::string name, Transform* parent = nullptr);

}  // namespace Engine
