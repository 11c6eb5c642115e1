#pragma once

#include <memory>

#include "engine/render/pipeline/draw_list.h"

namespace Engine {

/// Small things that move, drawn with one call for each material that they share: for each picture their shapes are
/// moved into the world on the processor and joined into one mesh. Only what would look the same apart is joined: a
/// shader that may draw from the static batch, no values of a renderer's own, and the same point lights.
class JoinedMeshes {
public:
    /// Keeps `item` to be joined, or says no, and it is to be drawn by itself.
    bool Take(const DrawItem& item, PointLightSource& lights);

    /// Adds what it has kept to `list`: a joined mesh for each group of more than one, each other item as it was.
    void Give(DrawList& list);

private:
    struct Group {
        std::vector<DrawItem> members;
        Bounds bounds;
        PointLights lights;
    };

    static bool Joins(const DrawItem& a, const DrawItem& b);
    void Join(const Group& group, Mesh& mesh) const;

    std::vector<Group> groups;
    std::size_t used = 0;

    /// Kept from picture to picture, so that the device keeps their buffers.
    std::vector<std::unique_ptr<Mesh>> meshes;
};

}  // namespace Engine
