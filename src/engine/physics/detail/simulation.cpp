#include "engine/physics/detail/simulation.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/detail/geometry.h"
#include "engine/physics/detail/moving_body.h"
#include "engine/physics/detail/obstacle.h"
#include "engine/scene/scene_object.h"

namespace Engine::Detail {
namespace {

constexpr double kStepSeconds = 1.0 / 120;

// After a longer frame the bodies fall behind, rather than make the next frame longer still.
constexpr double kMostSecondsAtOnce = 0.1;

// A few swords can afford short steps. A whole wall in flight cannot, and has only thick things to hit.
constexpr int kMostPieces = 8;
constexpr int kMostPiecesOfAllBodies = 96;

}  // namespace

void Simulation::Step(float seconds) {
    GatherBodies();
    if (bodies.empty()) {
        return;
    }
    for (Collider* collider : Collider::Active()) {
        Mirror(*collider);
    }
    for (MovingBody* body : bodies) {
        body->Pull();
    }
    for (unspentSeconds += std::min<double>(seconds, kMostSecondsAtOnce); unspentSeconds >= kStepSeconds;
         unspentSeconds -= kStepSeconds) {
        TakeStep();
    }
    for (MovingBody* body : bodies) {
        body->Push(static_cast<float>(unspentSeconds / kStepSeconds));
    }
    RaiseCollisions();
}

void Simulation::GatherBodies() {
    bodies.clear();
    for (RigidBody* body : RigidBody::Active()) {
        // A body at no finite place is left for the game to fetch back, and kept from spoiling the others.
        if (body->isKinematic || !body->GetTransform().Position().IsFinite()) {
            body->moving.reset();
            continue;
        }
        if (!body->moving) {
            body->moving = std::make_unique<MovingBody>(world, *body);
        }
        bodies.push_back(body->moving.get());
    }
}

void Simulation::Mirror(Collider& collider) {
    const Geometry& geometry = collider.GetGeometry();
    const bool solid = collider.StopsBodies() && geometry.Shape() && geometry.WorldBounds().center.IsFinite();
    MovingBody* carrier = collider.Body() ? collider.Body()->moving.get() : nullptr;
    if (solid && carrier && geometry.Shape()->isConvex()) {
        carrier->AddGeometry(geometry);
    }
    const int layer = collider.Owner().Layer();
    if (!solid || carrier) {
        collider.obstacle.reset();
    } else if (!collider.obstacle || !collider.obstacle->Follow(geometry, layer)) {
        collider.obstacle = std::make_unique<Obstacle>(world, geometry, layer);
    }
}

// None at all while every body sleeps.
int Simulation::PiecesNeeded() const {
    int awake = 0;
    int needed = 1;
    for (const MovingBody* body : bodies) {
        if (body->IsAwake()) {
            ++awake;
            needed = std::max(needed, body->PiecesNeeded(kStepSeconds));
        }
    }
    return awake == 0 ? 0 : std::min(needed, Clamp(kMostPiecesOfAllBodies / awake, 1, kMostPieces));
}

void Simulation::TakeStep() {
    const int pieces = PiecesNeeded();
    for (int piece = 0; piece < pieces; ++piece) {
        for (MovingBody* body : bodies) {
            if (piece == 0) {
                body->BeginStep();
            }
            body->BeginPiece();
        }
        world.Advance(kStepSeconds / pieces);
        NoteNewContacts();
    }
}

void Simulation::NoteNewContacts() {
    world.ForEachManifold([](btPersistentManifold& manifold) {
        MovingBody* first = MovingBody::Of(*manifold.getBody0());
        MovingBody* second = MovingBody::Of(*manifold.getBody1());
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            const bool isBlow = point.getAppliedImpulse() > 0 && point.getLifeTime() <= 1;
            if (isBlow && first) {
                first->NoteContact(point.getPositionWorldOnA(), second);
            }
            if (isBlow && second) {
                second->NoteContact(point.getPositionWorldOnB(), first);
            }
        }
    });
}

// A listener may switch any body off, so all are collected before the first is told.
void Simulation::RaiseCollisions() {
    blows.clear();
    for (RigidBody* body : RigidBody::Active()) {
        if (const std::optional<Collision> collision = body->moving ? body->moving->TakeCollision() : std::nullopt) {
            blows.push_back({body, *collision});
        }
    }
    for (const Blow& blow : blows) {
        blow.body->Call([&] { blow.body->Collided.Raise(blow.collision); });
    }
}

}  // namespace Engine::Detail
