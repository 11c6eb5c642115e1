/*
 * Forwards each step to a simulation it owns, whose type stays incomplete for those including the
 * header.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/detail/simulation.h"

namespace Engine {

PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<Detail::Simulation>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float gameSeconds) {
    simulation->Step(gameSeconds);
}

}  // namespace Engine
