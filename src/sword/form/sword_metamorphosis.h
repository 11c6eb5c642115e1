#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "quorvane.h"

namespace Quorvane {

/// Burns a sword's old form away and its new one in. Both are stood in for by shells: copies of their meshes on the
/// dissolving shader. Without that shader the new form simply shows.
class RodedSwordMetamorphosis final : public Component {
public:
    /// After the form display, whose pose the shells follow.
    static constexpr int kPriority = 200;
    static constexpr float Duration = 0.62f;

    bool Playing() const { return playing; }

    /// Ends any transition, and leaves shells where the meshes of `model` are. Call it before that model goes.
    void CaptureOld(const SceneObject& model);

    /// Hides `model` and starts the transition to it, if there is an old form to start from.
    void Reveal(const SceneObject& model);

    /// Ends any transition at once.
    void Clear();

    /// Puts hidden shells where the meshes of `model` are for a frame, and has them drawn where nobody sees them, so
    /// that the first transition does not wait for the driver.
    Routine Rehearse(Handle<SceneObject> model);

    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Shell {
        Handle<MeshRenderer> renderer;
        Handle<MeshRenderer> source;
    };

    std::vector<Shell> Capture(const SceneObject& model, std::string_view name) const;
    void Follow(const Shell& shell) const;
    void PoseAt(float age) const;

    std::vector<Shell> oldShapes;
    std::vector<Shell> newShapes;

    /// The new model's particles and lines.
    std::vector<Handle<Renderer>> arrivingEffects;
    float began = 0;
    bool playing = false;
};

}  // namespace Quorvane
