#pragma once

#include "engine/scene/transform.h"
#include "workshop/workshop.h"

namespace Quorvane {

/// Flickers the lamps, and has them and one hanging thing start at every blow.
class RodedWorkshopAtmosphere final : public Component {
public:
    Handle<Workshop> room;

    /// Each lamp flickers about the level at its place in the list. One without a level is left alone.
    std::vector<Handle<Light>> practicals;
    std::vector<float> levels;
    Handle<Transform> instrument;
    ENGINE_FIELDS(RodedWorkshopAtmosphere, room, practicals, levels, instrument)

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// `flicker` is how far the lamps stray from their levels.
    void Apply(float flicker) const;

    Subscription strikes;
    Quaternion rest;
    float impact = 0;
};

}  // namespace Quorvane
