#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "quorvane.h"

namespace Quorvane {

/// One piece of the window's ironwork, with a finely cut copy of its mesh that can be torn outward.
class BendableBar {
public:
    /// The copy has a blend shape for a tear in the middle of the window, and one this far to either side.
    static constexpr float kSideTear = 0.25f;

    /// This is the costly part. The renderer must have a mesh.
    BendableBar(MeshRenderer& bar, const Transform& window);

    int VertexCount() const { return static_cast<int>(mesh->Data().VertexCount()); }

    /// Shows `amount` of the full tear, `center` across the window. A bent bar is not solid until it is committed.
    void Bend(float center, float amount) const;
    void CommitCollision();
    void Straighten() const;

private:
    Handle<MeshRenderer> renderer;
    std::shared_ptr<Mesh> original;
    std::shared_ptr<Mesh> mesh;

    /// Those that were enabled on the straight bar.
    std::vector<Handle<Collider>> colliders;
    Handle<MeshCollider> bentCollider;
};

}  // namespace Quorvane
