#pragma once

#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace Engine::Detail {

/// Bullet's world with all that it is made of, tuned for small, thin things.
class BulletWorld {
public:
    BulletWorld();

    /// The object must have its shape and pose. One that is not a rigid body is an obstacle.
    void Add(btCollisionObject& object, int layer, std::uint32_t excludedLayers = 0);

    /// These two wake whatever may have been resting on the object, or is now in its way.
    void Remove(btCollisionObject& object);
    void Move(btCollisionObject& object, const btTransform& pose);

    void Advance(double seconds);

    /// Calls `visit(manifold)` for each pair of shapes that are close.
    template <class Visit>
    void ForEachManifold(Visit&& visit) {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            visit(*dispatcher.getManifoldByIndexInternal(i));
        }
    }

private:
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void WakeNeighbours(const btCollisionObject& object);

    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace Engine::Detail
