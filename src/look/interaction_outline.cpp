/*
 * Outlines the selected object by drawing its meshes three more times in each `LateUpdate`: with a
 * mask, an outline and an inner stroke material. A change of selection gathers the mesh renderers
 * under the target into a list, and the drawing works from that list.
 */
#include "look/interaction_outline.h"

#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

namespace Quorvane {
namespace {

// As a share of the picture's height, like the rim's own width: a pixel and a half at 720 lines.
constexpr float kInnerStrokeWidth = 0.0022f;
constexpr Color kInnerStrokeColor{0.12f, 0.07f, 0.03f};

}  // namespace

void RodedInteractionOutline::Select(const Transform* target) {
    if (selected != Handle(target)) {
        selected = target;
        CacheParts();
    }
}

void RodedInteractionOutline::RefreshSword(const Transform* target) {
    // `Select` returns early for a target it already has, so one whose parts have changed comes
    // through here to have its list gathered again.
    if (selected == Handle(target)) {
        CacheParts();
    }
}

void RodedInteractionOutline::Rehearse(Transform& parent) const {
    for (const std::shared_ptr<Material>& layer : {mask, material, innerStroke}) {
        CreatePrimitive(Primitive::Cube, &parent).SetMaterial(layer);
    }
}

void RodedInteractionOutline::OnCreate() {
    mask = Material::Create("Zerur/InteractionMask");
    material = Material::Create("Zerur/InteractionOutline");
    innerStroke = Material::Create("Zerur/InteractionOutline", "Interaction inner stroke");
    innerStroke->SetFloat("_Width", kInnerStrokeWidth);
    innerStroke->SetColor("_Color", kInnerStrokeColor);
    // One step later in the queue, the stroke is drawn over the outline rather than under it.
    innerStroke->SetQueue(material->Queue() + 1);
}

void RodedInteractionOutline::LateUpdate() {
    for (const Handle<MeshRenderer> part : meshes) {
        // The list can be older than the parts: since it was gathered, one may have been
        // destroyed, hidden or left without a mesh.
        if (!part || !part->Shown() || !part->mesh) {
            continue;
        }
        for (std::size_t submesh = 0; submesh < part->mesh->SubmeshCount(); ++submesh) {
            Graphics::DrawMesh({part->mesh, submesh, part->DrawMatrix(), mask, part->Owner().Layer()});
            Graphics::DrawMesh({part->mesh, submesh, part->DrawMatrix(), material, part->Owner().Layer()});
            Graphics::DrawMesh({part->mesh, submesh, part->DrawMatrix(), innerStroke, part->Owner().Layer()});
        }
    }
}

void RodedInteractionOutline::CacheParts() {
    meshes.clear();
    if (selected) {
        // Parts that are inactive now stay out until the list is gathered again.
        selected->Owner().ForEachComponentInChildren<MeshRenderer>(
            Search::ActiveOnly, [&](MeshRenderer& renderer) { meshes.emplace_back(&renderer); });
    }
}

}  // namespace Quorvane
