#pragma once

#include "engine/scene/transform.h"
#include "quorvane.h"

namespace Quorvane {

/// Bends the joints of the claw, which all rest without a rotation.
class RodedDragonHand final : public Component {
public:
    Handle<Transform> wrist;
    std::vector<Handle<Transform>> fingers;

    /// In the order of the fingers. There may be fewer.
    std::vector<Handle<Transform>> tips;
    ENGINE_FIELDS(RodedDragonHand, wrist, fingers, tips)

    /// From 0 to 1: how far the claw is stretched out, how far it is closed, and how far it has been drawn back.
    void Pose(float reach, float grip, float pull) const;
    void Rest() const { Pose(0, 0, 0); }
};

}  // namespace Quorvane
