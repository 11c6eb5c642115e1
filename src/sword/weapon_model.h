#pragma once

#include <vector>

#include "engine/core/math/shapes.h"
#include "engine/scene/transform.h"
#include "look/mobile_memory.h"

namespace Quorvane {

/// On the root of a form's model: what was measured when the model was made. All of it is in the model's space.
class RodedWeaponModel final : public Component, public MeshDataUser {
public:
    int formId = 0;

    /// The boxes of its physical body. Without any they are baked when the form is first shown.
    std::vector<Bounds> collisionSlices;

    /// Where the hammer lands and where the hand holds. An anchor counts for more than its point.
    Vector3 contactInModel;
    Handle<Transform> contactAnchor;
    Vector3 gripInModel;
    Handle<Transform> gripAnchor;
    Handle<Transform> displayPivot;

    /// Whether the next three hold: the solid body's box, its highest point, and the corners of its convex hull.
    bool hasBakedGeometry = false;
    Bounds geometryBounds;
    float geometryTop = 0;
    std::vector<Vector3> supportVertices;

    ENGINE_FIELDS(RodedWeaponModel, formId, collisionSlices, contactInModel, contactAnchor, gripInModel, gripAnchor,
                  displayPivot, hasBakedGeometry, geometryBounds, geometryTop, supportVertices)

    /// Without all of the baked data, picking and colliders are worked out from the meshes.
    bool NeedsMeshData() const override {
        constexpr std::size_t kFewestHullCorners = 4;
        return !hasBakedGeometry || supportVertices.size() < kFewestHullCorners || collisionSlices.empty();
    }
};

/// Marks an object of a form's model, with all below it, as an effect: it is seen, but is no part of the solid body.
class RodedWeaponEffect final : public Component {};

}  // namespace Quorvane
