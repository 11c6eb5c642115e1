#pragma once

#include "engine/render/camera.h"
#include "engine/render/meshes/mesh.h"

namespace Engine {

/// A mesh's triangles in runs of neighbours, each with the box round it, so that a draw can leave out the runs that lie
/// outside its view. Only a software renderer gains by it: it moves every corner that it is given on the game's
/// thread, wherever the corner lands.
class MeshClusters {
public:
    /// Cuts the indices of `range` into clusters. Ranges are added in order, and a cluster never spans two.
    void Add(const MeshData& data, IndexRange range);

    /// Appends the parts of `range` that may show in `view` to `runs`, each as long as it can be.
    void Visible(IndexRange range, const Frustum& view, std::vector<IndexRange>& runs) const;

private:
    struct Cluster {
        IndexRange range;
        Bounds bounds;
    };

    std::vector<Cluster> clusters;
};

}  // namespace Engine
