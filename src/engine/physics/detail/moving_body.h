#pragma once

#include <optional>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/math/quaternion.h"
#include "engine/physics/detail/compound.h"
#include "engine/physics/rigid_body.h"

namespace Engine::Detail {

class BulletWorld;

/// Bullet's side of a rigid body, for as long as that is not kinematic.
class MovingBody {
public:
    MovingBody(BulletWorld& world, RigidBody& owner) : world(world), owner(owner) {}
    MovingBody(const MovingBody&) = delete;
    MovingBody& operator=(const MovingBody&) = delete;
    ~MovingBody();

    /// Null for an obstacle.
    static MovingBody* Of(const btCollisionObject& object) { return static_cast<MovingBody*>(object.getUserPointer()); }

    bool IsAwake() const { return !body || body->isActive(); }

    /// A frame begins with each of the body's geometries, and then `Pull`, which takes over what the game has changed.
    void AddGeometry(const Geometry& geometry) { geometries.push_back(&geometry); }
    void Pull();

    /// Into how many pieces a step must be cut for the body to pass through nothing.
    int PiecesNeeded(double seconds) const;
    void BeginStep() { previous = body->getWorldTransform(); }
    void BeginPiece();

    /// Something new has touched the body during the last piece.
    void NoteContact(const btVector3& point, const MovingBody* other);
    std::optional<Collision> TakeCollision();

    /// Shows the body `progress` of the way through its last step.
    void Push(float progress);

private:
    void Rebuild(const btTransform& origin);
    void Teleport(const btTransform& origin);
    void PullVelocities();

    BulletWorld& world;
    RigidBody& owner;
    std::vector<const Geometry*> geometries;
    std::optional<Compound> compound;
    std::optional<btRigidBody> body;
    btTransform previous = btTransform::getIdentity();
    btVector3 approach{0, 0, 0};
    std::optional<Collision> hardest;

    /// The pose that the transform was left with. Any other is the game's doing.
    Pose shown;
    bool shownAtRest = false;
};

}  // namespace Engine::Detail
