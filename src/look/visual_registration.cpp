/*
 * Reports a spawned object to the scene look, and reports it again when its direct children
 * change. Registering stores a digest of the children, which LateUpdate compares with a fresh one.
 */
#include "look/visual_registration.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "look/scene_look.h"

namespace Quorvane {

MeshRenderer& RodedVisualRegistration::CreatePrimitive(Primitive primitive, Transform* parent) {
    MeshRenderer& renderer = Engine::CreatePrimitive(primitive, parent);
    if (primitive == Primitive::Cube) {
        renderer.Owner().AddComponent<BoxCollider>();
    }
    renderer.Owner().AddComponent<RodedVisualRegistration>();
    return renderer;
}

void RodedVisualRegistration::LateUpdate() {
    if (ChildrenDigest() != registeredChildren) {
        Register();
        // Children may have left as well as arrived, so a prune is requested too.
        ReroroSceneLook::RegisterVisual(nullptr);
    }
}

void RodedVisualRegistration::OnDisable() {
    ReroroSceneLook::RegisterVisual(nullptr);
}

void RodedVisualRegistration::Register() {
    registeredChildren = ChildrenDigest();
    ReroroSceneLook::RegisterVisual(&Owner());
}

// Order counts: children A and B give hash(A) * 1000003 + hash(B), wrapping on overflow. No
// children give 0. Changes among grandchildren go unnoticed.
std::size_t RodedVisualRegistration::ChildrenDigest() const {
    constexpr std::size_t kMultiplier = 1000003;
    std::size_t digest = 0;
    for (Transform* child : GetTransform().Children()) {
        digest = digest * kMultiplier + std::hash<Handle<Transform>>()(child);
    }
    return digest;
}

}  // namespace Quorvane
