#pragma once

#include "engine/audio/source.h"
#include "engine/scene/transform.h"
#include "quorvane.h"

namespace Quorvane {

class Workshop;

/// Turns a wheel of paper sunrays behind each of the starter relics, for as long as the choice is open.
class RodedStarterRelicLight final : public Component {
public:
    void Begin(Workshop& owner);
    void Clear();

    /// Puts a wheel of rays under `parent`, to be prepared before any starter relic is shown.
    static void Rehearse(Transform& parent);

    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    void PlayReveal();
    void Turn(int index) const;

    Handle<Workshop> room;
    std::array<Handle<Transform>, 3> bursts;
    Handle<AudioSource> reveal;
    float age = 0;
};

}  // namespace Quorvane
