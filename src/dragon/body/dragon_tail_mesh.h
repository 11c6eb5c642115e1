#pragma once

#include "engine/core/math/vector.h"
#include "engine/scene/component.h"
#include "quorvane.h"

namespace Engine {
class Mesh;
}

namespace Quorvane {

/// Gives its object's renderer the shape of the dragon's tail, which runs along z.
class RodedDragonTailMesh final : public Component {
public:
    /// Its submeshes are the hide, the armour plates and the spines.
    static std::shared_ptr<Mesh> Build();

    /// `along` goes from 0 at the root to 1 at the tip.
    static float Radius(float along);
    static Vector3 Center(float along);

    void OnCreate() override;
};

}  // namespace Quorvane
