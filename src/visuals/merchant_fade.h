#pragma once

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "quorvane.h"

namespace Quorvane {

/// Fades all that is drawn or shines below its object, without touching the materials that others share.
class RodedMerchantFade final : public Component {
public:
    /// Once, before `SetVisibility`.
    void Prepare();

    /// From 0, gone, to 1.
    void SetVisibility(float value) const;

private:
    struct Lamp {
        Handle<Light> light;
        float brightness = 0;
    };

    std::vector<Handle<Renderer>> surfaces;
    std::vector<Lamp> lights;
};

}  // namespace Quorvane
