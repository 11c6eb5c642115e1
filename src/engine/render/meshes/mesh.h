#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/shapes.h"
#include "engine/render/gpu_copy.h"

namespace Engine {

struct ResourceFile;

/// The weight at which a blend shape's deltas apply in full.
inline constexpr float kFullBlendWeight = 100;

/// One delta per vertex. `normals` may be empty.
struct BlendShape {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
};

/// A run of a mesh's indices, counted through all its submeshes in order.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;

    std::uint32_t End() const { return first + count; }
    bool operator==(const IndexRange&) const = default;
};

/// Triangles with clockwise front faces. `normals`, `colors` and `uvs` are each empty or as long as `positions`.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;

    /// v runs upward, like the rows of a texture.
    std::vector<Vector2> uvs;

    /// Three vertex indices per triangle. Each submesh is drawn with the material of the same index.
    std::vector<std::vector<std::uint32_t>> submeshes;
    std::vector<BlendShape> blendShapes;

    /// Set for colours that are linear already, as those of a model file are.
    bool linearColors = false;

    /// Empties everything but keeps the memory and the number of submeshes, for a mesh that is rebuilt every frame.
    void Clear();

    /// These add the submesh if it is not there yet. The corners go round clockwise as seen from the front.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::size_t submesh = 0);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::size_t submesh = 0);

    /// The index that the next vertex will have.
    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(positions.size()); }

    /// Gives each vertex the mean normal of its triangles, weighted by their areas.
    void RecalculateNormals();

    /// False when the arrays differ in length or an index names no vertex. Such a mesh is not drawn.
    bool IsConsistent() const;

    /// Calls `visit(vertex)` for each index in `range`, in order.
    template <class Visit>
    void ForEachIndex(IndexRange range, Visit&& visit) const {
        std::size_t start = 0;
        for (const std::vector<std::uint32_t>& indices : submeshes) {
            const std::size_t to = std::min<std::size_t>(range.End(), start + indices.size());
            for (std::size_t i = std::max<std::size_t>(range.first, start); i < to; ++i) {
                visit(indices[i - start]);
            }
            start += indices.size();
        }
    }
};

class MeshClusters;

/// A shape that renderers and colliders share. It reaches the graphics device when it is first drawn.
class Mesh {
public:
    /// A ".mesh" file names a primitive, so that a scene file can ask for "Engine/Meshes/Cube".
    static constexpr std::array<std::string_view, 1> kExtensions{".mesh"};
    static std::shared_ptr<Mesh> Decode(const ResourceFile& file);

    Mesh() = default;
    explicit Mesh(MeshData data, std::string name = {}) : name(std::move(name)), data(std::move(data)) {}

    std::string name;

    const MeshData& Data() const { return data; }

    /// Announces a change. Make it straight away, and call this again for the next one.
    MeshData& Edit();

    /// Differs after every `Edit`, and between any two meshes that may differ.
    std::uint64_t Version() const { return version; }

    /// The box round all vertices; a point at the origin for an empty mesh.
    const Bounds& LocalBounds() const { return Summarize().bounds; }

    std::size_t SubmeshCount() const { return Summarize().ranges.size(); }
    IndexRange SubmeshRange(std::size_t submesh) const { return Summarize().ranges[submesh]; }

    std::optional<std::size_t> FindBlendShape(std::string_view shapeName) const;

    /// Makes `result` this mesh as the weights shape it. Shapes add up, and weights are not held to any range.
    void Blend(std::span<const float> weights, Mesh& result) const;

    /// Runs of its triangles that a draw may leave out where its view cannot show them, for this version only.
    void SetClusters(std::shared_ptr<const MeshClusters> runs) {
        clusters = std::move(runs);
        clustersVersion = version;
    }
    const MeshClusters* Clusters() const { return clustersVersion == version ? clusters.get() : nullptr; }

    /// Gives up the data once the device has it. Bounds and drawing go on; `Data` is then empty.
    void ReleaseData() { readable = false; }
    bool IsReadable() const { return readable; }

private:
    friend class GpuMesh;

    struct Summary {
        Bounds bounds;
        std::vector<IndexRange> ranges;
        std::uint64_t version = 0;
    };

    static std::uint64_t NextVersion();
    const Summary& Summarize() const;

    // Drawing is what lets go of the data of a mesh that is no longer readable.
    mutable MeshData data;
    std::uint64_t version = NextVersion();
    bool readable = true;
    mutable Summary summary;
    mutable GpuCopy gpu;
    std::shared_ptr<const MeshClusters> clusters;
    std::uint64_t clustersVersion = 0;
};

}  // namespace Engine
