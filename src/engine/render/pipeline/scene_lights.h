#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/light.h"

namespace Engine {

/// The lights of one picture.
class SceneLights final : public PointLightSource {
public:
    virtual ~SceneLights() = default;

    /// Looks at the scene's lights, and publishes the key light, the ambient light and the reflection probe.
    void Gather(const Frustum& view, PropertyBlock& values);

    /// Null when there is no directional light.
    const Light* Key() const { return key; }

    const PointLights& LightsFor(const Bounds& bounds) override;

private:
    struct Candidate {
        Vector3 position;
        float range;
        Vector3 color;
        float importance;
    };

    const Light* key = nullptr;
    std::vector<Candidate> points;
    std::vector<Candidate> reaching;
    PointLights chosen;
};

}  // namespace Engine
