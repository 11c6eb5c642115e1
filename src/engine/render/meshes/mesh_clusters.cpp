#include "engine/render/meshes/mesh_clusters.h"

#include <algorithm>

namespace Engine {
namespace {

// Small enough that a cluster's box holds little more than the cluster, and large enough that testing them all costs
// next to nothing.
constexpr std::uint32_t kIndicesPerCluster = 3 * 32;

}  // namespace

void MeshClusters::Add(const MeshData& data, IndexRange range) {
    std::uint32_t first = range.first;
    std::uint32_t at = range.first;
    std::optional<Bounds> bounds;
    data.ForEachIndex(range, [&](std::uint32_t index) {
        Include(bounds, data.positions[index]);
        ++at;
        if (at - first == kIndicesPerCluster || at == range.End()) {
            clusters.push_back({{first, at - first}, *bounds});
            first = at;
            bounds.reset();
        }
    });
}

void MeshClusters::Visible(IndexRange range, const Frustum& view, std::vector<IndexRange>& runs) const {
    const auto take = [&](IndexRange run) {
        if (run.count == 0) {
            return;
        }
        if (!runs.empty() && runs.back().End() == run.first) {
            runs.back().count += run.count;
        } else {
            runs.push_back(run);
        }
    };

    // Whatever no cluster covers is drawn as it is.
    std::uint32_t done = range.first;
    auto cluster =
        std::ranges::lower_bound(clusters, range.first, {}, [](const Cluster& each) { return each.range.End() - 1; });
    for (; cluster != clusters.end() && cluster->range.first < range.End(); ++cluster) {
        const std::uint32_t first = std::max(cluster->range.first, range.first);
        const std::uint32_t end = std::min(cluster->range.End(), range.End());
        take({done, first - done});
        if (view.Intersects(cluster->bounds)) {
            take({first, end - first});
        }
        done = end;
    }
    take({done, range.End() - done});
}

}  // namespace Engine
