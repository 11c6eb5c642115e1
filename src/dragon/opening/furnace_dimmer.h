#pragma once

#include "engine/render/renderer.h"
#include "workshop/workshop.h"

namespace Quorvane {

/// Remembers how the room's furnace burns, so that it can be put out and lit again.
class FurnaceDimmer {
public:
    void CaptureFurnace(Workshop& workshop);

    /// From 0, cold and silent, to 1, as it was captured.
    void SetFurnace(float gain) const;
    void Restore() const;

private:
    struct Lamp {
        Handle<Light> light;
        float intensity = 0;
    };
    struct Ember {
        Handle<Renderer> renderer;
        PropertyBlock block;
        Color color;
    };
    struct Fire {
        Handle<ParticleSystem> particles;
        bool playing = false;
    };

    void CaptureGroup(const SceneObject& furnace);
    void SetBurning(bool burning) const;

    Handle<OrnakRodedAudio> sound;
    std::vector<Lamp> lamps;
    std::vector<Ember> embers;
    std::vector<Fire> fires;

    /// Only those that were active.
    std::vector<Handle<SceneObject>> heatObjects;
};

}  // namespace Quorvane
