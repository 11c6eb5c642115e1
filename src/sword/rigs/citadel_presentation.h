#pragma once

#include "sword/rigs/evolution_rig.h"

namespace Quorvane::Standalone {

/// Swings the pendants of a citadel form, floats its rocks and lights its surfaces, by the clock of its rig.
class CitadelPresentation final : public Component {
public:
    /// After the form display, which may awaken the rig.
    static constexpr int kPriority = 180;

    Handle<EvolutionRig> rig;
    std::vector<Handle<Renderer>> surfaces;
    std::vector<Handle<Transform>> pendants;
    std::vector<Handle<Transform>> rocks;
    ENGINE_FIELDS(CitadelPresentation, rig, surfaces, pendants, rocks)

    void Sample(float time, float age);

    void OnCreate() override { Cache(); }
    void LateUpdate() override;

private:
    void Cache();

    RestingParts restingPendants;
    RestingParts restingRocks;
    bool cached = false;
};

}  // namespace Quorvane::Standalone
