#pragma once

#include "engine/render/renderer.h"
#include "engine/text/font.h"

namespace Engine {

class WorldText;

/// Draws the world texts below its object in one call. They must not overlap one another, and are sorted among other
/// transparent things as a whole. A text with another font or material, or with values of its own, draws itself.
class TextBatch final : public Renderer {
public:
    TextBatch();

    /// Null stands for the engine's default font.
    std::shared_ptr<Font> font;
    ENGINE_DERIVED_FIELDS(TextBatch, Renderer, font)

    Bounds LocalBounds() const override;
    const Matrix4& DrawMatrix() const override;
    const Mesh* MeshFor(const Camera& camera) override;

    void OnCreate() override;

private:
    friend class WorldText;

    /// One text as it was when it was copied in.
    struct Piece {
        const Mesh* mesh = nullptr;
        std::uint64_t version = 0;
        Matrix4 matrix;

        bool operator==(const Piece&) const = default;
    };

    void Add(WorldText& text);
    bool Draws(const WorldText& text) const;

    /// Copies the texts' meshes as they now are, if any has changed.
    void Gather();

    std::vector<Handle<WorldText>> texts;
    std::vector<Piece> gathered;
    std::vector<Piece> wanted;
    Mesh mesh;
};

}  // namespace Engine
