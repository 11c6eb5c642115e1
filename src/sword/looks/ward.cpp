/*
 * Instantiates the optional ward model under a parent, poses it, strips its colliders and
 * registers it with the scene look.
 */
#include "sword/looks/ward.h"

#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "look/scene_look.h"

namespace Quorvane {

SceneObject* CreateWard(std::string name, Transform& parent, const Pose& localPose, float scale) {
    const std::shared_ptr<Template> model = Resources::LoadOptional<Template>("Zerur/Relics/ward");
    if (!model) {
        return nullptr;
    }
    SceneObject& ward = Instantiate(*model, &parent);
    ward.SetName(std::move(name));
    ward.GetTransform().SetLocalPose(localPose);
    ward.GetTransform().SetLocalScale(Vector3::Uniform(scale));
    // Each collider is disabled first, so that it can't collide even if its destruction takes
    // effect later than this call.
    for (Collider* collider : ward.GetComponentsInChildren<Collider>()) {
        collider->SetEnabled(false);
        Destroy(collider);
    }
    ReroroSceneLook::RegisterVisual(&ward);
    return &ward;
}

}  // namespace Quorvane
