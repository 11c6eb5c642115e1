#pragma once

#include "engine/render/mesh_renderer.h"
#include "quorvane.h"

namespace Quorvane {

/// Draws a bright rim round the thing that the player would act on.
class RodedInteractionOutline final : public Component {
public:
    /// Null selects nothing. Selecting the same target again costs nothing.
    void Select(const Transform* target);

    /// Takes in the new shape of `target`, if that is what is selected.
    void RefreshSword(const Transform* target);

    /// Puts a shape drawn as an outline would be under `parent`, to be prepared before any outline is needed.
    void Rehearse(Transform& parent) const;

    void OnCreate() override;
    void LateUpdate() override;

private:
    void CacheParts();

    /// The mask marks the target's own pixels, and the outline then draws a larger shape on all others. Over its inner
    /// edge runs a narrow dark stroke, so that the pale rim stands apart from a target of brass.
    std::shared_ptr<Material> mask;
    std::shared_ptr<Material> material;
    std::shared_ptr<Material> innerStroke;
    Handle<const Transform> selected;
    std::vector<Handle<MeshRenderer>> meshes;
};

}  // namespace Quorvane
