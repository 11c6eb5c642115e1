#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

/// What a move ran into.
struct MoveContacts {
    bool sides = false;
    bool above = false;
    bool below = false;
};

/// An upright capsule with its origin at the feet, that slides along what it meets and walks up low steps. It has no
/// gravity of its own, and setting its transform puts it there. Queries find it, but rigid bodies pass through it.
class CharacterController final : public Collider {
public:
    /// In metres, whatever the object's scale.
    float radius = 0.25f;
    float height = 1.8f;
    float stepOffset = 0.25f;

    /// The steepest ground that it can stand on, in degrees.
    float slopeLimit = 45;
    ENGINE_FIELDS(CharacterController, radius, height, stepOffset, slopeLimit)

    /// It first gets out of anything that it overlaps. A disabled controller stays where it is.
    MoveContacts Move(Vector3 motion);

    /// Whether the last move ended on the ground.
    bool Grounded() const { return grounded; }

    /// From now on the capsule walks through `other`, also after either has been switched off and on.
    void IgnoreCollision(const Collider& other);

private:
    Form CurrentForm() const override { return {.size = {radius, height, radius}}; }
    void Fit(Detail::Geometry& target) const override;
    bool StopsBodies() const override { return false; }

    void GatherNearby(float reach);

    bool grounded = false;
    std::vector<Handle<const Collider>> ignored;
    std::vector<const Detail::Geometry*> nearby;
};

}  // namespace Engine
