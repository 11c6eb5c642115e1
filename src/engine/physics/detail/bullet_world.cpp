#include "engine/physics/detail/bullet_world.h"

#include "engine/physics/detail/bullet_maths.h"
#include "engine/physics/queries.h"

namespace Engine::Detail {
namespace {

// Everything is of one stuff. Bullet multiplies the values of the two that meet, which gives 0.6 and 0.2.
constexpr double kFriction = 0.775;
constexpr double kRestitution = 0.45;
constexpr double kSlowestBounce = 1;

constexpr int kSolverIterations = 16;
constexpr double kSecondsStillBeforeSleep = 0.4;

// Contacts that are allowed this deep stay in being, and so stay steady, while a body rests.
constexpr double kRestingDepth = 0.0002;

const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        ObjectOf(*proxy).activate();
        return true;
    }
};

}  // namespace

BulletWorld::BulletWorld() {
    gDeactivationTime = kSecondsStillBeforeSleep;
    world.setGravity(ToBullet(Physics::kGravity));
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&filter);

    btContactSolverInfo& settings = world.getSolverInfo();
    settings.m_numIterations = kSolverIterations;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_restitutionVelocityThreshold = kSlowestBounce;
    settings.m_linearSlop = kRestingDepth;
    // Each step starts from all of the last one's impulses. With Bullet's usual share a heap creeps for many seconds.
    settings.m_warmstartingFactor = 1;
    // Every overlap is undone without adding speed, or a blade that lands hard would leap up again.
    settings.m_splitImpulsePenetrationThreshold = 0;
}

void BulletWorld::Add(btCollisionObject& object, int layer, std::uint32_t excludedLayers) {
    object.setFriction(kFriction);
    object.setRestitution(kRestitution);
    const int group = static_cast<int>(1U << layer);
    const int mask = static_cast<int>(~excludedLayers);
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        world.addRigidBody(body, group, mask);
    } else {
        object.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&object, group, mask);
    }
    WakeNeighbours(object);
}

void BulletWorld::Remove(btCollisionObject& object) {
    WakeNeighbours(object);
    world.removeCollisionObject(&object);
}

void BulletWorld::Move(btCollisionObject& object, const btTransform& pose) {
    WakeNeighbours(object);
    object.setWorldTransform(pose);
    world.updateSingleAabb(&object);
    WakeNeighbours(object);
}

void BulletWorld::Advance(double seconds) {
    world.stepSimulation(seconds, 0);
}

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
           (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0 &&
           !(ObjectOf(*a).isStaticObject() && ObjectOf(*b).isStaticObject());
}

void BulletWorld::WakeNeighbours(const btCollisionObject& object) {
    Waker waker;
    broadphase.aabbTest(object.getBroadphaseHandle()->m_aabbMin, object.getBroadphaseHandle()->m_aabbMax, waker);
}

}  // namespace Engine::Detail
