#pragma once

#include <memory>
#include <span>

#include "engine/core/event.h"
#include "engine/core/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

namespace Detail {
class MovingBody;
class Simulation;
}  // namespace Detail

struct Collision {
    Vector3 point;

    /// How fast the two were moving against each other just before.
    float relativeSpeed = 0;
};

/// Lets its object fall and tumble, smoothly at any frame rate, in the shape of the solid box colliders on it and below
/// it. The transform is the body's pose: setting it puts the body there. Adding, removing or switching a collider takes
/// effect by itself.
class RigidBody final : public Component {
public:
    // These are read when the body next begins to move, after its creation or after having been kinematic.
    float mass = 1;

    /// The rates per second at which the velocities die away.
    float linearDamping = 0;
    float angularDamping = 0.05f;

    /// In radians per second.
    float maxAngularVelocity = 7;

    /// A bit for each layer that the body passes through.
    std::uint32_t excludedLayers = 0;

    /// Takes shorter steps while fast, so as not to pass through thin things.
    bool continuous = true;
    ENGINE_FIELDS(RigidBody, mass, linearDamping, angularDamping, maxAngularVelocity, excludedLayers, continuous,
                  isKinematic)

    RigidBody();
    ~RigidBody() override;

    /// All that are active and enabled, in the order in which they became so.
    static std::span<RigidBody* const> Active();

    /// A kinematic body goes only where its transform is put, and others meet it as they do scenery. It has no
    /// velocity, and is given none.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);

    /// In world space; the angular velocity is in radians per second. Setting either wakes the body.
    Vector3 Velocity() const { return velocity; }
    Vector3 AngularVelocity() const { return angularVelocity; }
    void SetVelocity(Vector3 value);
    void SetAngularVelocity(Vector3 value);

    /// Takes away both velocities and wakes the body.
    void Halt();

    /// A body that has come to rest costs next to nothing, until it or something beside it is disturbed.
    bool IsAsleep() const;

    /// The body has struck something. It is raised at most once a frame, for the hardest blow, before the updates.
    Event<const Collision&> Collided;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Detail::MovingBody;
    friend class Detail::Simulation;

    void RebindColliders();

    bool isKinematic = false;
    Vector3 velocity;
    Vector3 angularVelocity;
    bool velocityWasSet = false;
    std::unique_ptr<Detail::MovingBody> moving;
};

}  // namespace Engine
