/*
 * Turns off a stored list of renderers when the component is created and again whenever it is
 * enabled, skipping handles whose renderer is gone.
 */
#pragma once

#include "engine/render/renderer.h"
#include "quorvane.h"

namespace Quorvane {

/// Keeps authored renderers out of sight where other art stands in for them.
class ReplacedVisuals : public Component {
public:
    static constexpr int kPriority = -900;

    std::vector<Handle<Renderer>> hiddenOriginalRenderers;
    ENGINE_FIELDS(ReplacedVisuals, hiddenOriginalRenderers)

    void OnCreate() override { Hide(); }
    void OnEnable() override { Hide(); }

private:
    void Hide() const {
        for (const Handle<Renderer> renderer : hiddenOriginalRenderers) {
            if (renderer) {
                renderer->SetEnabled(false);
                // Being disabled does not keep a renderer out of the scene look, which registers
                // disabled ones too; this flag does.
                renderer->forcedOff = true;
            }
        }
    }
};

class DorezoStationsVisuals final : public ReplacedVisuals {};
class DorezoWorkshopVisuals final : public ReplacedVisuals {};

}  // namespace Quorvane
