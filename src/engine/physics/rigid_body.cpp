/*
 * Keeps the list of enabled bodies that the simulation walks, and the velocities that the game
 * reads and sets. Enabling or disabling a body makes the colliders below it look for their body
 * again. `moving` is dropped here, but made in `Simulation::GatherBodies`.
 */
#include "engine/physics/rigid_body.h"

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/detail/moving_body.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

std::vector<RigidBody*> activeBodies;

}  // namespace

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() = default;

std::span<RigidBody* const> RigidBody::Active() {
    return activeBodies;
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic) {
        // This must come before the flag is set: the setters ignore a kinematic body, so the old
        // velocities would stay.
        Halt();
        moving.reset();
    }
    isKinematic = kinematic;
}

void RigidBody::SetVelocity(Vector3 value) {
    if (!isKinematic && value.IsFinite()) {
        velocity = value;
        velocityWasSet = true;
    }
}

void RigidBody::SetAngularVelocity(Vector3 value) {
    if (!isKinematic && value.IsFinite()) {
        angularVelocity = value;
        velocityWasSet = true;
    }
}

void RigidBody::Halt() {
    SetVelocity({});
    SetAngularVelocity({});
}

bool RigidBody::IsAsleep() const {
    // A velocity just set counts as awake at once, before the next step has run.
    return moving && !moving->IsAwake() && !velocityWasSet;
}

void RigidBody::OnEnable() {
    activeBodies.push_back(this);
    RebindColliders();
}

void RigidBody::OnDisable() {
    std::erase(activeBodies, this);
    moving.reset();
    RebindColliders();
}

void RigidBody::RebindColliders() {
    Owner().ForEachComponentInChildren<Collider>(Search::ActiveOnly, [](Collider& collider) { collider.FindBody(); });
}

}  // namespace Engine
