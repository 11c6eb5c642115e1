/*
 * Asks the physics world questions through rays, swept spheres, overlaps and penetration depths,
 * and compares the answers with distances worked out by hand. Queries are made straight after
 * objects change, with no frame in between, so they must pick up new poses, sizes and switches by
 * themselves. Most rays start at height 1 and look forward, clear of the fixture's floor.
 */
#include "engine/physics/queries.h"

#include <gmock/gmock.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/rigid_body.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using QueriesTest = Testing::PhysicsFixture;

constexpr Ray kAhead{{0, 1, 0}, kForward};
constexpr float kNear = 1e-3f;

std::vector<Collider*> CollidersAlong(const Ray& ray, Colliders which) {
    // Starts with three blank hits to show that RaycastAll replaces what the vector held; any left
    // over would appear as null colliders.
    std::vector<RayHit> hits(3);
    Physics::RaycastAll(ray, kInfinity, hits, which);
    std::vector<Collider*> found;
    for (const RayHit& hit : hits) {
        found.push_back(hit.collider);
    }
    return found;
}

// The box first spans z 2.5 to 3.5. Under the parent its center moves to 1.5 and its depth is 2 *
// 0.5 = 1, so the front is at 1. The direction is seven units long, yet the distance still comes
// in world units.
TEST_F(QueriesTest, ARaySeesPosesSizesAndSwitchesOfTheSameFrame) {
    BoxCollider& box = AddBox({0, 1, 3}, kUnitScale);
    EXPECT_NEAR(Physics::Raycast(kAhead, 5).value().distance, 2.5f, kNear);
    EXPECT_FALSE(Physics::Raycast(kAhead, 2.4f));

    Transform& parent = CreateObject("Parent").GetTransform();
    box.GetTransform().SetParent(&parent);
    parent.SetLocalScale({1, 1, 0.5f});
    box.size.z = 2;
    const RayHit hit = Physics::Raycast({kAhead.origin, kForward * 7}, 5).value();
    EXPECT_NEAR(hit.distance, 1, kNear);
    EXPECT_TRUE(SamePosition(hit.normal, -kForward));

    box.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(kAhead, 5));
}

// The wall is created first but lies farthest away, so the order must come from distance. Scenery
// leaves out a collider with a RigidBody even when that is kinematic, and a ray without a
// direction hits nothing.
TEST_F(QueriesTest, HitsComeNearestFirstAndOnlyOfTheKindAskedFor) {
    BoxCollider& wall = AddBox({0, 1, 6}, kUnitScale);
    BoxCollider& trigger = AddBox({0, 1, 2}, kUnitScale);
    trigger.isTrigger = true;
    BoxCollider& loose = AddBox({0, 1, 4}, kUnitScale);
    loose.Owner().AddComponent<RigidBody>().SetKinematic(true);

    EXPECT_THAT(CollidersAlong(kAhead, Colliders::SolidAndTriggers), ElementsAre(&trigger, &loose, &wall));
    EXPECT_THAT(CollidersAlong(kAhead, Colliders::Solid), ElementsAre(&loose, &wall));
    EXPECT_THAT(CollidersAlong(kAhead, Colliders::Scenery), ElementsAre(&wall));
    EXPECT_THAT(CollidersAlong({kAhead.origin, {}}, Colliders::Solid), ElementsAre());
}

TEST_F(QueriesTest, ACastPassesOverWhatItStartsInside) {
    AddBox({0, 1, 0}, kUnitScale);
    auto& capsule = CreateObject("Player").AddComponent<CharacterController>();
    BoxCollider& wall = AddBox({0, 1, 3}, kUnitScale);

    EXPECT_THAT(CollidersAlong(kAhead, Colliders::Solid), ElementsAre(&wall));
    const RayHit hit = Physics::SphereCast(kAhead, 0.2f, 5).value();
    EXPECT_EQ(hit.collider, &wall);
    // The wall's face is at 2.5, and the center of the sphere stops one radius before it, while
    // the contact point lies on the face itself.
    EXPECT_NEAR(hit.distance, 2.3f, kNear);
    EXPECT_NEAR(hit.point.z, 2.5f, kNear);
    // Tests the capsule alone: the box around it would be met sooner, at 0.5, while the capsule's
    // surface is at 1 - 0.25 = 0.75.
    EXPECT_NEAR(Physics::Raycast({{0, 1, -1}, kForward}, 5, capsule).value().distance, 0.75f, kNear);
}

// The edge lies 0.12 to the side, out of reach of a radius of 0.11. With 0.2 the sphere touches it
// sqrt(0.2² - 0.12²) = 0.16 before the face, at 2.5 - 0.16 = 2.34.
TEST_F(QueriesTest, ASphereCatchesAnEdgeThatARayMisses) {
    AddBox({0.62f, 1, 3}, kUnitScale);
    EXPECT_FALSE(Physics::Raycast(kAhead, 5));
    EXPECT_FALSE(Physics::SphereCast(kAhead, 0.11f, 5));
    EXPECT_NEAR(Physics::SphereCast(kAhead, 0.2f, 5).value().distance, 2.34f, kNear);
}

TEST_F(QueriesTest, AMeshIsHitFromTheFrontAlsoWhenMirroredOrEdited) {
    MeshCollider& ground = AddGround(1, 2);
    const Ray down{{0.3f, 3, 0}, -kUp};
    EXPECT_NEAR(Physics::Raycast(down, kInfinity).value().distance, 2, kNear);
    EXPECT_FALSE(Physics::Raycast({{0.3f, 0.5f, 0}, kUp}, 5));

    // A negative scale turns the winding of the triangles around, yet the upper side must stay the
    // front. Doubling the height puts the ground at 2, one below the ray's start.
    ground.GetTransform().SetLocalScale({-1, 2, 1});
    EXPECT_NEAR(Physics::Raycast(down, 5).value().distance, 1, kNear);
    EXPECT_NEAR(Physics::SphereCast(down, 0.25f, 5).value().distance, 0.75f, kNear);

    ground.mesh->Edit().Clear();
    EXPECT_EQ(Physics::Raycast(down, 5).value().collider, &floor);
}

// The plank lies along the diagonal x = z. The first probe, at (0.5, -0.5), is within its world
// bounds but beside the plank; the second is on it.
TEST_F(QueriesTest, OverlapsAndDepthsFollowTheTrueShapeAndNotItsBounds) {
    BoxCollider& plank = AddBox({0, 1, 0}, {0.1f, 0.1f, 2}, Quaternion::Euler(0, 45, 0));
    std::vector<Collider*> found;
    Physics::OverlapBox(Bounds::FromSize({0.5f, 1, -0.5f}, Vector3::Uniform(0.2f)), found);
    EXPECT_THAT(found, ElementsAre());
    Physics::OverlapBox(Bounds::FromSize({0.5f, 1, 0.5f}, Vector3::Uniform(0.2f)), found);
    EXPECT_THAT(found, ElementsAre(&plank));
    EXPECT_LT(Distance(plank.ClosestPoint({0.3f, 2, 0.3f}), {0.3f, 1.05f, 0.3f}), kNear);

    EXPECT_EQ(Physics::Penetration(plank, floor), 0);
    plank.GetTransform().SetPosition({0, 0.047f, 0});
    // The plank's underside is at 0.047 - 0.05 = -0.003, which is 0.003 into the floor and 0.013
    // below ground at 0.01.
    EXPECT_NEAR(Physics::Penetration(plank, floor), 0.003f, 1e-4f);
    EXPECT_NEAR(Physics::Penetration(AddGround(0.01f, 2), plank), 0.013f, 1e-4f);
}

}  // namespace
}  // namespace Engine
