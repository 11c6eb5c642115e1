/*
 * Keeps a geometry in Bullet's world as an obstacle for as long as the object lives. `Follow`
 * passes on a new pose, but returns false on a new shape or layer, which are fixed at
 * construction.
 */
#include "engine/physics/detail/obstacle.h"

#include <utility>

#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/detail/geometry.h"

namespace Engine::Detail {

Obstacle::Obstacle(BulletWorld& world, const Geometry& geometry, int layer)
    : world(world), shape(geometry.Shape()), layer(layer), revision(geometry.Revision()) {
    object.setCollisionShape(shape.get());
    object.setWorldTransform(geometry.WorldPose());
    world.Add(object, layer);
}

Obstacle::~Obstacle() {
    world.Remove(object);
}

bool Obstacle::Follow(const Geometry& geometry, int currentLayer) {
    if (geometry.Shape() != shape || currentLayer != layer) {
        return false;
    }
    // The exchange stores the new count and yields the old, so an unmoved obstacle wakes no
    // neighbours.
    if (std::exchange(revision, geometry.Revision()) != geometry.Revision()) {
        world.Move(object, geometry.WorldPose());
    }
    return true;
}

}  // namespace Engine::Detail
