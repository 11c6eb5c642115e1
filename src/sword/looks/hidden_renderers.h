#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "quorvane.h"

namespace Quorvane {

/// Switches renderers off, and later switches on again just those that were on.
class HiddenRenderers {
public:
    /// Leaves alone whatever is under `spared`.
    void Hide(const SceneObject& root, Search search, const Transform* spared = nullptr) {
        root.ForEachComponentInChildren<Renderer>(search, [&](Renderer& renderer) {
            if (renderer.Enabled() && !(spared && renderer.GetTransform().IsUnder(spared))) {
                renderer.SetEnabled(false);
                hidden.emplace_back(&renderer);
            }
        });
    }

    void Restore() {
        for (const Handle<Renderer> renderer : std::exchange(hidden, {})) {
            if (renderer) {
                renderer->SetEnabled(true);
            }
        }
    }

private:
    std::vector<Handle<Renderer>> hidden;
};

}  // namespace Quorvane
