/*
 * Builds, checks and deforms triangle data, and uses version numbers to keep derived values in
 * step with it. Edit takes a new number before the caller writes, and Summarize rebuilds the
 * bounds and index ranges when its stored number is no longer the current one. Blend writes into
 * another mesh through that mesh's Edit, so its summary is renewed as well.
 */
#include "engine/render/meshes/mesh.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

void AddScaled(std::vector<Vector3>& values, const std::vector<Vector3>& deltas, float factor) {
    // Stopping at the shorter list means that a shape without normals leaves the mesh's normals as
    // they are.
    for (std::size_t i = 0; i < std::min(values.size(), deltas.size()); ++i) {
        values[i] += deltas[i] * factor;
    }
}

Bounds BoundsOf(const std::vector<Vector3>& points) {
    if (points.empty()) {
        return {};
    }
    // Starting from a point and not from zero keeps the origin out: points at 3 and 5 give a box
    // from 3 to 5, not from 0 to 5.
    Vector3 low = points.front();
    Vector3 high = low;
    for (const Vector3 point : points) {
        low = Min(low, point);
        high = Max(high, point);
    }
    return Bounds::FromCorners(low, high);
}

}  // namespace

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    blendShapes.clear();
    // Clearing the outer list instead would free the index lists inside it.
    for (auto& indices : submeshes) {
        indices.clear();
    }
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::size_t submesh) {
    if (submesh >= submeshes.size()) {
        submeshes.resize(submesh + 1);
    }
    for (const std::uint32_t index : {a, b, c}) {
        submeshes[submesh].push_back(index);
    }
}

// The quad is cut from a to c: corners 0, 1, 2, 3 become the triangles 0, 1, 2 and 0, 2, 3, which
// turn the same way.
void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::size_t submesh) {
    AddTriangle(a, b, c, submesh);
    AddTriangle(a, c, d, submesh);
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), {});
    for (const auto& indices : submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 corner = positions.at(indices[i]);
            // The cross product is twice as long as the triangle's area and is left so, which
            // gives larger triangles more weight. A bad index throws here, before the unchecked
            // writes below.
            const Vector3 area = Cross(positions.at(indices[i + 1]) - corner, positions.at(indices[i + 2]) - corner);
            for (std::size_t k = i; k < i + 3; ++k) {
                normals[indices[k]] += area;
            }
        }
    }
    for (Vector3& normal : normals) {
        // The sum for a millimetre-sized triangle is far shorter than what `Normalized` takes for a direction.
        const float length = normal.Length();
        // A vertex without triangles, or one whose sum cancels out, gets kUp instead of a division
        // by 0.
        normal = length > 0 ? normal / length : kUp;
    }
}

bool MeshData::IsConsistent() const {
    const auto fits = [&](const auto& values) { return values.empty() || values.size() == positions.size(); };
    const auto holdsTriangles = [&](const auto& indices) {
        // The test for emptiness has to come first, since an empty range has no maximum.
        return indices.size() % 3 == 0 && (indices.empty() || std::ranges::max(indices) < positions.size());
    };
    return fits(normals) && fits(colors) && fits(uvs) && std::ranges::all_of(submeshes, holdsTriangles);
}

MeshData& Mesh::Edit() {
    // A summary asked for between this call and the caller's change would store the old data under
    // the new number.
    version = NextVersion();
    return data;
}

std::optional<std::size_t> Mesh::FindBlendShape(std::string_view shapeName) const {
    const auto found = std::ranges::find(data.blendShapes, shapeName, &BlendShape::name);
    if (found == data.blendShapes.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - data.blendShapes.begin());
}

// The result has to be another mesh, because deltas are added onto a copy of this one's unshaped
// data. A weight of 50 adds half of each delta. The summed normals are not brought back to length
// 1.
void Mesh::Blend(std::span<const float> weights, Mesh& result) const {
    MeshData& blended = result.Edit();
    blended.positions = data.positions;
    blended.normals = data.normals;
    blended.colors = data.colors;
    blended.uvs = data.uvs;
    blended.submeshes = data.submeshes;
    blended.linearColors = data.linearColors;
    for (std::size_t i = 0; i < std::min(weights.size(), data.blendShapes.size()); ++i) {
        AddScaled(blended.positions, data.blendShapes[i].positions, weights[i] / kFullBlendWeight);
        AddScaled(blended.normals, data.blendShapes[i].normals, weights[i] / kFullBlendWeight);
    }
}

std::uint64_t Mesh::NextVersion() {
    // The first number given out is 1, which leaves 0 to mark a cache that was never filled. The
    // counter is atomic so that two threads cannot get the same number.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

const Mesh::Summary& Mesh::Summarize() const {
    if (summary.version != version) {
        summary.version = version;
        summary.bounds = BoundsOf(data.positions);
        summary.ranges.clear();
        for (const auto& indices : data.submeshes) {
            // Submeshes with 6, 0 and 3 indices get the ranges (0, 6), (6, 0) and (6, 3), each as
            // first and count.
            const std::uint32_t first = summary.ranges.empty() ? 0 : summary.ranges.back().End();
            summary.ranges.push_back({first, static_cast<std::uint32_t>(indices.size())});
        }
    }
    return summary;
}

}  // namespace Engine
