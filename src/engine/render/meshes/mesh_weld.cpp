/*
 * Snaps vertex positions to a fine grid, lets one vertex stand for all those in a cell, and sums
 * the normals of the adjoining faces on it. Build runs the steps in a fixed order, because AddFace
 * finds where to add through the table that FindRepresentatives fills.
 */
#include "engine/render/meshes/mesh_weld.h"

#include <algorithm>

namespace Engine {
namespace {

// A cell is 0.02 mm wide, so 1 m becomes 50000, and an int holds cells out to about 42,949 m.
constexpr double kCellsPerMetre = 50000;

}  // namespace

void MeshWeld::Build(const MeshData& data) {
    FindRepresentatives(data.positions);
    normals.assign(data.positions.size(), {});
    for (const auto& indices : data.submeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            AddFace(data.positions, std::span(indices).subspan(i, 3));
        }
    }
    for (Vector3& normal : normals) {
        // The two sides of a sheet cancel out.
        normal = normal.Length() > kShortestDirection ? normal.Normalized() : kUp;
    }
}

void MeshWeld::FindRepresentatives(const std::vector<Vector3>& positions) {
    const auto cell = [](float coordinate) { return RoundToInt(coordinate * kCellsPerMetre); };
    places.clear();
    for (const Vector3 position : positions) {
        places.push_back(
            {{cell(position.x), cell(position.y), cell(position.z)}, static_cast<std::uint32_t>(places.size())});
    }
    // Places compare by cell and then by vertex, so equal cells become neighbours and the lowest
    // vertex of each leads its run.
    std::ranges::sort(places);
    representatives.resize(places.size());
    const Place* first = places.data();
    for (const Place& place : places) {
        first = place.cell == first->cell ? first : &place;
        representatives[place.vertex] = first->vertex;
    }
}

// A face counts by its angle at the corner, so the result does not depend on how the faces were cut into triangles.
void MeshWeld::AddFace(const std::vector<Vector3>& positions, std::span<const std::uint32_t> corners) {
    for (std::size_t i = 0; i < 3; ++i) {
        const Vector3 toNext = positions[corners[(i + 1) % 3]] - positions[corners[i]];
        const Vector3 toLast = positions[corners[(i + 2) % 3]] - positions[corners[i]];
        const Vector3 area = Cross(toNext, toLast);
        // A triangle without area has no direction, and dividing by its zero length would spoil
        // the sum.
        if (const float length = area.Length(); length > 0) {
            normals[representatives[corners[i]]] += area / length * Angle(toNext, toLast);
        }
    }
}

}  // namespace Engine
