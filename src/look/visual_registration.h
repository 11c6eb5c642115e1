#pragma once

#include "engine/render/mesh_renderer.h"
#include "quorvane.h"

namespace Quorvane {

/// Put this on what is spawned during play: it hands the object, and whatever is put under it, to the scene look.
class RodedVisualRegistration final : public Component {
public:
    /// A primitive that carries this component. A cube has a box collider too, and the other shapes have none.
    static MeshRenderer& CreatePrimitive(Primitive primitive, Transform* parent = nullptr);

    void OnEnable() override { Register(); }
    void OnStart() override { Register(); }
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    void Register();
    std::size_t ChildrenDigest() const;

    std::size_t registeredChildren = 0;
};

}  // namespace Quorvane
