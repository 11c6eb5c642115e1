#pragma once

#include <memory>

namespace Engine {

namespace Detail {
class Simulation;
}

/// Moves the rigid bodies. It must outlive every collider and body in play. Queries do not need it.
class PhysicsWorld {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    void Step(float gameSeconds);

private:
    std::unique_ptr<Detail::Simulation> simulation;
};

}  // namespace Engine
