#pragma once

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "quorvane.h"

namespace Quorvane {

/// Dims the workshop's lamps as one, together with the fill that stands for their light coming back off the walls.
/// The furnace burns on.
class RoomLamps {
public:
    /// Takes the present brightness for the full one.
    void CaptureLights(const SceneObject& room);
    void SetLights(float gain);

    /// Sets the same gain again, over whatever else has changed the lights since.
    void ApplyLights() const;

    /// Puts them back and forgets them.
    void RestoreLights();

    /// Where the contacts of the last captured lamp are.
    std::optional<Vector3> Contacts() const;

private:
    template <class Source>
    struct Captured {
        Handle<Source> source;
        float intensity = 0;
    };

    struct Glass {
        Handle<Renderer> renderer;
        PropertyBlock block;
        Color emission;
    };

    void CaptureFill();

    std::vector<Captured<Light>> lights;
    std::vector<Captured<Light>> keyLights;
    std::vector<Captured<AmbientLight>> ambientLights;
    std::vector<Glass> glasses;
    float lightingGain = 1;
};

}  // namespace Quorvane
