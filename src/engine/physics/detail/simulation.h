#pragma once

#include <vector>

#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/rigid_body.h"

namespace Engine {
class Collider;
}

namespace Engine::Detail {

/// Mirrors the colliders and bodies in Bullet and advances them at a fixed step. With no body free to move it does
/// nothing at all, and while they all sleep it only looks for changes.
class Simulation {
public:
    void Step(float seconds);

private:
    struct Blow {
        Handle<RigidBody> body;
        Collision collision;
    };

    void GatherBodies();
    void Mirror(Collider& collider);
    int PiecesNeeded() const;
    void TakeStep();
    void NoteNewContacts();
    void RaiseCollisions();

    BulletWorld world;
    std::vector<MovingBody*> bodies;
    std::vector<Blow> blows;
    double unspentSeconds = 0;
};

}  // namespace Engine::Detail
