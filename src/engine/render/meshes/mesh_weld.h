#pragma once

#include "engine/render/meshes/mesh.h"

namespace Engine {

/// Joins the vertices of a mesh that lie at one place. Building again reuses the memory.
class MeshWeld {
public:
    /// `data` must be consistent.
    void Build(const MeshData& data);

    /// The vertex that stands for all those at the place of `vertex`.
    std::uint32_t Representative(std::uint32_t vertex) const { return representatives[vertex]; }

    /// For each representative, the mean normal of the faces that meet there.
    const std::vector<Vector3>& Normals() const { return normals; }

private:
    struct Place {
        std::array<int, 3> cell;
        std::uint32_t vertex;

        auto operator<=>(const Place&) const = default;
    };

    void FindRepresentatives(const std::vector<Vector3>& positions);
    void AddFace(const std::vector<Vector3>& positions, std::span<const std::uint32_t> corners);

    std::vector<Place> places;
    std::vector<std::uint32_t> representatives;
    std::vector<Vector3> normals;
};

}  // namespace Engine
