#include "look/interaction_outline.h"

#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

namespace Quorvane {

void RodedInteractionOutline::Select(const Transform* target) {
    if (selected != Handle(target)) {
        selected = target;
        CacheParts();
    }
}

void RodedInteractionOutline::RefreshSword(const Transform* target) {
    if (selected == Handle(target)) {
        CacheParts();
    }
}

void RodedInteractionOutline::OnCreate() {
    mask = Material::Create("Zerur/InteractionMask");
    material = Material::Create("Zerur/InteractionOutline");
}

void RodedInteractionOutline::LateUpdate() {
    for (const Handle<MeshRenderer> part : meshes) {
        if (!part || !part->Shown() || !part->mesh) {
            continue;
        }
        for (std::size_t submesh = 0; submesh < part->mesh->SubmeshCount(); ++submesh) {
            Graphics::DrawMesh({part->mesh, submesh, part->DrawMatrix(), mask, part->Owner().Layer()});
            Graphics::DrawMesh({part->mesh, submesh, part->DrawMatrix(), material, part->Owner().Layer()});
        }
    }
}

void RodedInteractionOutline::CacheParts() {
    meshes.clear();
    if (selected) {
        selected->Owner().ForEachComponentInChildren<MeshRenderer>(
            Search::ActiveOnly, [&](MeshRenderer& renderer) { meshes.emplace_back(&renderer); });
    }
}

}  // namespace Quorvane
