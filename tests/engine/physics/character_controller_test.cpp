/*
 * Moves a character capsule through small scenes of boxes and meshes and checks where its feet end
 * up and which sides met something. Most walking goes through Walk, which splits a way into short
 * moves that also press down, since the controller has no gravity of its own. The expected
 * positions follow from a capsule with a radius of 0.25 and a height of 1.8.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/physics_fixture.h"

namespace Engine {
namespace {

constexpr float kStride = 0.03f;
constexpr float kNear = 0.002f;

class CharacterControllerTest : public Testing::PhysicsFixture {
protected:
    Vector3 Feet() const { return body.GetTransform().Position(); }

    /// Walks in strides that each press on the ground, and gives what the last one met.
    MoveContacts Walk(Vector3 way) {
        // Walk({3, 0, 3}) is 4.24 long and becomes 141 strides. A way shorter than half a stride
        // rounds to none, so the body stays put and the contacts are empty.
        const int strides = RoundToInt(way.Length() / kStride);
        MoveContacts contacts;
        for (int stride = 0; stride < strides; ++stride) {
            contacts = body.Move(way / static_cast<float>(strides) - kUp * kStride);
        }
        return contacts;
    }

    // Members of the base are built first, so harness and floor already exist when the player is
    // created.
    CharacterController& body = CreateObject("Player").AddComponent<CharacterController>();
};

TEST_F(CharacterControllerTest, ItStandsWithItsOriginOnTheFloorAndHasNoGravity) {
    body.GetTransform().SetPosition({0, 1, 0});
    harness.Run(0.5);
    EXPECT_FALSE(body.Move({}).below);
    EXPECT_EQ(Feet().y, 1);

    EXPECT_TRUE(body.Move({0, -5, 0}).below);
    EXPECT_TRUE(body.Grounded());
    EXPECT_NEAR(Feet().y, 0, 1e-4f);

    AddBox({0, 2.5f, 0}, kUnitScale);
    EXPECT_TRUE(body.Move(kUp).above);
    EXPECT_FALSE(body.Grounded());
    // The underside of the box is at 2.0, and a capsule 1.8 high stops below it with its feet at
    // 0.2.
    EXPECT_NEAR(Feet().y, 0.2f, kNear);
}

TEST_F(CharacterControllerTest, ItSlidesAlongAWallOfSeveralBlocksAndStopsDeadInTheCorner) {
    // Five blocks form one wall with its face at x = 1, so the body slides at 0.75 and must not
    // catch on the joints. The turned box then closes the corner, where a hundred further pushes
    // may not make the body drift.
    for (float z = -0.5f; z < 4; ++z) {
        AddBox({1.5f, 1.5f, z}, {1, 3, 1});
    }
    AddBox({0, 1.5f, 4.5f}, {6, 3, 1}, Quaternion::Euler(0, 20, 0));

    EXPECT_TRUE(Walk({3, 0, 3}).sides);
    EXPECT_LT(Distance(Feet(), {0.75f, 0, 3}), kNear);

    Walk({1, 0, 1});
    const Vector3 cornered = Feet();
    for (int stride = 0; stride < 100; ++stride) {
        EXPECT_TRUE(Walk({kStride, 0, kStride}).below);
        EXPECT_LT(Distance(Feet(), cornered), 1e-4f);
    }
}

TEST_F(CharacterControllerTest, ItGetsOverWhatIsLowOrGentleAndNothingElse) {
    struct Case {
        const char* name;
        Vector3 center;
        Vector3 size;
        float pitch;
        bool passes;
    };
    // The limits show in pairs: a top at 0.24 is climbed and one at 0.32 is not; a lintel whose
    // underside is at 1.85 lets the body through and one at 1.7 does not; a slope of 35 degrees is
    // walked and one of 55 is not.
    const Case cases[] = {
        {"sill", {0, 0.02f, 1}, {4, 0.04f, 0.1f}, 0, true},    {"step", {0, 0.12f, 1.5f}, {4, 0.24f, 1}, 0, true},
        {"crate", {0, 0.16f, 1.5f}, {4, 0.32f, 1}, 0, false},  {"table top", {0, 0.9f, 1.5f}, {4, 0.05f, 1}, 0, false},
        {"high lintel", {0, 2.35f, 1.5f}, {4, 1, 1}, 0, true}, {"low lintel", {0, 2.2f, 1.5f}, {4, 1, 1}, 0, false},
        {"ramp", {0, 0, 1}, {4, 0.02f, 2}, -35, true},         {"cliff", {0, 0, 1}, {4, 0.02f, 2}, -55, false},
    };
    for (const Case& c : cases) {
        BoxCollider& obstacle = AddBox(c.center, c.size, Quaternion::Euler(c.pitch, 0, 0));
        body.GetTransform().SetPosition({});
        Walk({0, 0, 4});
        EXPECT_EQ(Feet().z > 3, c.passes) << c.name << " " << Feet().z;
        EXPECT_NEAR(Feet().y, 0, kNear) << c.name;
        // Taken out of the way so that the next case meets its own obstacle alone.
        obstacle.SetEnabled(false);
    }
}

TEST_F(CharacterControllerTest, ItCrossesTheSeamsOfAMeshWithoutCatching) {
    AddGround(1, 3);
    body.GetTransform().SetPosition({1, 1, -1});
    EXPECT_TRUE(Walk({-2, 0, 2.4f}).below);
    EXPECT_LT(Distance(Feet(), {-1, 1, 1.4f}), kNear);
}

TEST_F(CharacterControllerTest, ItWalksThroughTriggersAndWhatItIgnores) {
    AddBox({0, 1, 1}, {2, 2, 0.2f}).isTrigger = true;
    BoxCollider& sword = AddBox({0, 1, 2}, {2, 2, 0.2f});
    AddBox({0, 1, 3}, {2, 2, 0.01f});
    body.IgnoreCollision(sword);
    // Switching the collider off and on again must not make the body forget that it ignores it.
    sword.SetEnabled(false);
    sword.SetEnabled(true);

    // One move of 50 must not jump over a wall 0.01 thick. Its near face is at 2.995, so the body
    // stops a radius earlier, at 2.745.
    body.Move({0, 0, 50});
    EXPECT_NEAR(Feet().z, 2.745f, kNear);
}

// The wall begins at x = 0.1, so the body is pushed to 0.1 - 0.25 = -0.15 and lifted 0.05 onto the
// floor, although the move itself is zero.
TEST_F(CharacterControllerTest, ItGetsOutOfWhatItWasPutInto) {
    AddBox({0.6f, 1.5f, 0}, {1, 3, 4});
    body.GetTransform().SetPosition({0, -0.05f, 0});
    body.Move({});
    EXPECT_LT(Distance(Feet(), {-0.15f, 0, 0}), kNear);
}

}  // namespace
}  // namespace Engine
