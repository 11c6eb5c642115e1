#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/draw_list.h"

namespace Engine {

/// The meshes of all static objects as one mesh in world space, with its triangles ordered by material. Every renderer
/// keeps ranges of its own in it, so each can still be culled or hidden, and neighbouring ranges merge into one draw.
class StaticBatch {
public:
    /// Rebuilds the batch if one of these, which are all the renderers that are shown, is static and new to it.
    void Refresh(std::span<Renderer* const> shown);

    /// Points `item` at the batch, unless its renderer is no member, has moved or has another mesh by now.
    void Substitute(DrawItem& item) const;

private:
    struct Part {
        IndexRange range;
        Bounds bounds;
    };

    struct Member {
        std::uint64_t meshVersion = 0;
        Matrix4 matrix;
        std::uint32_t firstVertex = 0;
        std::vector<Part> parts;
    };

    struct Piece;

    void Rebuild();
    void AddVertices(const MeshRenderer& renderer, Member& member);
    void AddTriangles(const Piece& piece);

    /// It also lists, without parts, the static renderers that cannot be batched.
    std::unordered_map<Handle<const Renderer>, Member> members;
    Mesh mesh;
};

}  // namespace Engine
