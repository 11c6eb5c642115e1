#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "quorvane.h"

/// Measures the solid body of a form's model: its meshes under "Visual/Body", apart from effects. A model without that
/// child, such as a plain sword or its scrap, is all body.
namespace Quorvane::RodedWeaponGeometry {

/// The first three forms are modelled at half the size of the others, which are shown a little smaller for it.
constexpr float PresentationScale(int formId) {
    return formId < 4 ? 1 : 0.66f;
}

/// The scale of a form's model under its sword.
constexpr float RestScale(int formId) {
    return PresentationScale(formId) * 0.5f;
}

/// The scale at which the longest side of `body` is `maximum`, though never above one half.
float MerchantScale(const Bounds& body, float maximum);

/// Null for a model without one.
Transform* Body(const Transform& model);

bool IsSolid(const Renderer& renderer, const Transform& model);

/// Visits every solid renderer that has a mesh, whether it is enabled or not.
template <class Visit>
void ForEachSolid(const Transform& model, Search search, Visit&& visit) {
    model.Owner().ForEachComponentInChildren<MeshRenderer>(search, [&](const MeshRenderer& part) {
        if (part.mesh && IsSolid(part, model)) {
            visit(part);
        }
    });
}

/// Takes the vertices of `part` into the space of `frame`.
Matrix4 PartToFrame(const MeshRenderer& part, const Transform& frame);

/// The box round the solid body in the model's own space; a point at the origin when there is none.
Bounds BoundsIn(const Transform& model);

/// The points of the active solid body that it may rest on, in the model's own space: the corners of its hull when
/// they were measured, else every vertex.
std::vector<Vector3> SupportPoints(const Transform& model);

/// The tight box round the active solid body, once `modelToSpace` has moved it out of the model's space.
std::optional<Bounds> Support(const Transform& model, const Matrix4& modelToSpace);

/// The height of the solid body's highest point in the model's own space, and at least 0.
float Top(const Transform& model);

}  // namespace Quorvane::RodedWeaponGeometry
