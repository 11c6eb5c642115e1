#pragma once

#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace Engine::Detail {

class BulletWorld;
class Geometry;

/// A collider that is no part of a moving body, as the moving bodies meet it.
class Obstacle {
public:
    /// The geometry must not be empty.
    Obstacle(BulletWorld& world, const Geometry& geometry, int layer);
    Obstacle(const Obstacle&) = delete;
    Obstacle& operator=(const Obstacle&) = delete;
    ~Obstacle();

    /// Goes where the geometry has gone. False when the shape or the layer has changed, which takes a new obstacle.
    bool Follow(const Geometry& geometry, int currentLayer);

private:
    BulletWorld& world;
    std::shared_ptr<btCollisionShape> shape;
    btCollisionObject object;
    int layer;
    std::uint32_t revision;
};

}  // namespace Engine::Detail
