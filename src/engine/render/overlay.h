#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math/vector.h"

namespace Engine {

class Texture;

struct OverlayVertex {
    /// In screen pixels from the top left.
    Vector2 position;

    /// v runs upward, like the rows of a texture.
    Vector2 uv;

    /// sRGB with straight alpha. It multiplies the texture.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
};

/// Flat quads that are blended over the finished picture, in the order they were added and in sRGB space. They last
/// until the next frame begins.
class Overlay {
public:
    /// Quads in a row that have one texture, and so take one draw.
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    static Overlay& Current();

    /// Raised just before the overlay is drawn, for quads that a frame nobody sees can do without.
    Event<> AboutToDraw;

    /// Four vertices per quad, going round it either way. A null texture is white.
    void Add(const std::shared_ptr<Texture>& texture, std::span<const OverlayVertex> quads);
    void Clear();

    std::span<const OverlayVertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<OverlayVertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace Engine
