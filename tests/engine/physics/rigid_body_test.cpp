/*
 * Drops, throws, carries and reshapes rigid bodies in a simulated world and checks where they come
 * to rest, what they report and when they fall asleep. Sleep is the usual sign that a motion is
 * over: Settles runs the harness until the body sleeps, and Bottom then tells the height at which
 * it lies. Expected heights come from the geometry, and speeds from gravity of 9.81.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics_fixture.h"

namespace Engine {
namespace {

constexpr float kBladeThickness = 0.008f;

class RigidBodyTest : public Testing::PhysicsFixture {
protected:
    static RigidBody& AddCrate(Vector3 position, Vector3 size = Vector3::Uniform(0.2f)) {
        return AddBox(position, size).Owner().AddComponent<RigidBody>();
    }

    /// A blade along y with its flat towards z, a guard and a grip.
    static RigidBody& AddSword(const Pose& pose) {
        // The colliders sit on a child while the body sits on the root, so the body has to gather
        // its shape from its children. The origin is the middle of the grip, and the blade reaches
        // from 0.1 to 0.8 along y.
        SceneObject& sword = CreateObject("Sword");
        SceneObject& parts = CreateObject("Parts", &sword.GetTransform());
        parts.AddComponent<BoxCollider>().SetBox(Bounds::FromSize({0, 0.45f, 0}, {0.06f, 0.7f, kBladeThickness}));
        parts.AddComponent<BoxCollider>().SetBox(Bounds::FromSize({0, 0.09f, 0}, {0.2f, 0.025f, 0.03f}));
        parts.AddComponent<BoxCollider>().SetBox(Bounds::FromSize({0, 0, 0}, {0.03f, 0.16f, 0.025f}));
        sword.GetTransform().SetPose(pose);
        return sword.AddComponent<RigidBody>();
    }

    // Takes the lowest point over the colliders of the object and its children; with no colliders
    // it stays infinite.
    static float Bottom(const RigidBody& body) {
        float bottom = kInfinity;
        for (const Collider* collider : body.Owner().GetComponentsInChildren<Collider>()) {
            bottom = std::min(bottom, collider->WorldBounds().Min().y);
        }
        return bottom;
    }

    // Gives the body up to five seconds and stops as soon as it sleeps; false means that it was
    // still awake at the end.
    bool Settles(const RigidBody& body) {
        return harness.RunUntil([&] { return body.IsAsleep(); }, 5);
    }
};

// The blade falls about 1.5 and arrives at 5.4 per second, or 0.09 in a sixtieth of a second.
// Blade and shelf together are 0.028 thick, so comparing end positions alone could miss the shelf.
// Its top is at 0.51.
TEST_F(RigidBodyTest, AThinBoxComesToRestOnAThinShelf) {
    AddBox({0, 0.5f, 0}, {2, 0.02f, 2});
    const RigidBody& blade = AddCrate({0, 2, 0}, {0.06f, kBladeThickness, 0.9f});
    ASSERT_TRUE(Settles(blade));
    EXPECT_NEAR(Bottom(blade), 0.51f, 0.001f);

    const std::uint32_t revision = blade.GetTransform().Revision();
    harness.Run(1);
    // A sleeping body must not write its pose again, since even an equal value could count as a
    // change to whoever watches the revision.
    EXPECT_EQ(blade.GetTransform().Revision(), revision);
}

TEST_F(RigidBodyTest, ASwordDroppedAnyWayUpLiesDownNearby) {
    Random random(3);
    int flat = 0;
    for (int drop = 0; drop < 100; ++drop) {
        SCOPED_TRACE(drop);
        RigidBody& sword = AddSword({{0, 1.3f, 0}, Quaternion::AngleAxis(random.Range(0, 360), random.OnUnitSphere())});
        ASSERT_TRUE(Settles(sword));
        EXPECT_NEAR(Bottom(sword), 0, 0.001f);
        // Up runs along the blade and forward is the normal of its flat, so this asks for a blade
        // near level, and the count below for one lying on its flat.
        EXPECT_LT(std::abs(sword.GetTransform().Up().y), 0.2f);
        flat += std::abs(sword.GetTransform().Forward().y) > 0.99f ? 1 : 0;
        EXPECT_LT(sword.GetTransform().Position().Length(), 1.6f);
        DestroyOwner(&sword);
        // Lets the destruction take effect before the next sword falls in the same place.
        harness.Step();
    }
    // The square end of the guard is a footing, so now and then a sword stays on its edge.
    EXPECT_GE(flat, 88);
}

// The swords start from 0.3 to 1.35 high, each turned 50 degrees further than the last, so they
// land across one another. Contacts in a heap disturb their neighbours, and the heap must still
// come to rest without being pressed into the floor.
TEST_F(RigidBodyTest, AHeapOfSwordsFallsAsleep) {
    std::vector<RigidBody*> swords;
    for (float i = 0; i < 8; ++i) {
        swords.push_back(&AddSword({{0, 0.3f + 0.15f * i, 0}, Quaternion::Euler(85, 50 * i, 0)}));
    }
    for (const RigidBody* sword : swords) {
        EXPECT_TRUE(Settles(*sword));
        EXPECT_GT(Bottom(*sword), -0.002f);
    }
}

TEST_F(RigidBodyTest, TheLandingIsReportedWithItsSpeedAndRestIsSilent) {
    RigidBody& crate = AddCrate({0, 1.1f, 0});
    std::vector<float> speeds;
    const Subscription listening =
        crate.Collided.Subscribe([&](const Collision& collision) { speeds.push_back(collision.relativeSpeed); });
    ASSERT_TRUE(Settles(crate));
    ASSERT_FALSE(speeds.empty());
    // The crate's underside starts 1 above the floor, so it lands at sqrt(2 * 9.81 * 1) = 4.43.
    // Only the first report is compared, since small bounces may follow.
    EXPECT_NEAR(speeds.front(), 4.43f, 0.1f);

    speeds.clear();
    harness.Run(1);
    EXPECT_TRUE(speeds.empty());
}

// The support goes in three ways: it becomes a trigger, it is moved away, and it is destroyed. The
// crate itself is not touched, so the change has to wake it. It then lies on the tops at 1.55,
// 1.05 and 0.55, and finally on the floor.
TEST_F(RigidBodyTest, ASleeperFallsWhenWhatItLiesOnGoes) {
    BoxCollider& top = AddBox({0, 1.5f, 0}, {1, 0.1f, 1});
    BoxCollider& middle = AddBox({0, 1, 0}, {1, 0.1f, 1});
    BoxCollider& low = AddBox({0, 0.5f, 0}, {1, 0.1f, 1});
    const RigidBody& crate = AddCrate({0, 1.7f, 0});
    const auto restingHeight = [&] {
        harness.Run(2);
        return Bottom(crate);
    };

    EXPECT_NEAR(restingHeight(), 1.55f, 0.002f);
    top.isTrigger = true;
    EXPECT_NEAR(restingHeight(), 1.05f, 0.002f);
    middle.GetTransform().SetPosition({5, 1, 0});
    EXPECT_NEAR(restingHeight(), 0.55f, 0.002f);
    DestroyOwner(&low);
    EXPECT_NEAR(restingHeight(), 0, 0.002f);
}

TEST_F(RigidBodyTest, TheGameMayCarryMoveAndReshapeABodyAtAnyTime) {
    RigidBody& sword = AddSword({{0, 1, 0}, Quaternion::Euler(90, 0, 0)});
    harness.Run(0.2);
    sword.SetKinematic(true);
    const Vector3 held = sword.GetTransform().Position();
    harness.Run(0.5);
    EXPECT_EQ(sword.GetTransform().Position(), held);
    EXPECT_EQ(sword.Velocity(), Vector3{});

    sword.SetKinematic(false);
    ASSERT_TRUE(Settles(sword));
    // A position that is not a number must not spoil the body for good: the next valid position
    // has to bring it back.
    sword.GetTransform().SetPosition({std::nanf(""), 1, 0});
    harness.Run(0.1);
    sword.GetTransform().SetPosition({3, 1, 0});
    // Gives the body a frame to notice its new place before Settles asks whether it sleeps.
    harness.Step();
    ASSERT_TRUE(Settles(sword));
    sword.GetTransform().SetPosition({-3, 1, 0});
    harness.Step();
    ASSERT_TRUE(Settles(sword));
    EXPECT_LT(Distance(sword.GetTransform().Position(), {-3, 0, 0}), 0.3f);

    // Replaces the whole shape while the body lives on. The new box is 0.4 high and centered on
    // the origin, so the sword's position comes to rest at 0.2.
    Destroy(&sword.GetTransform().Find("Parts")->Owner());
    sword.Owner().AddComponent<BoxCollider>().size = Vector3::Uniform(0.4f);
    harness.Run(3);
    EXPECT_NEAR(sword.GetTransform().Position().y, 0.2f, 0.002f);
}

// Starting at 50 keeps the crate in the air throughout, so damping alone slows it sideways: after
// one second 10 * exp(-0.55) = 5.77 is left. The spin of 30 is cut to the maximum of 9.
TEST_F(RigidBodyTest, AThrownBodyIsDampedSmoothAndStillAtTimeScaleZero) {
    RigidBody& crate = AddCrate({0, 50, 0});
    crate.linearDamping = 0.55f;
    crate.maxAngularVelocity = 9;
    crate.SetVelocity({10, 0, 0});
    crate.SetAngularVelocity({0, 30, 0});
    harness.Run(1);
    EXPECT_NEAR(crate.Velocity().x, 10 * std::exp(-0.55f), 0.05f);
    EXPECT_LE(crate.AngularVelocity().Length(), 9);

    // At 165 frames a second, the distance covered in each frame must match the velocity. A pose
    // that moved only on physics steps of another rate would stand still in some frames and jump
    // in others.
    for (int frame = 0; frame < 10; ++frame) {
        const float before = crate.GetTransform().Position().x;
        harness.StepBy(1.0 / 165);
        EXPECT_NEAR((crate.GetTransform().Position().x - before) * 165, crate.Velocity().x, 0.1f);
    }

    Time::SetScale(0);
    const Vector3 frozen = crate.GetTransform().Position();
    harness.Run(0.5);
    EXPECT_EQ(crate.GetTransform().Position(), frozen);
}

TEST_F(RigidBodyTest, BodiesPassThroughTheLayersTheyExclude) {
    constexpr int kDebrisLayer = 8;
    const std::array pieces{&AddCrate({0, 0.1f, 0}), &AddCrate({0, 0.6f, 0})};
    for (RigidBody* piece : pieces) {
        piece->Owner().SetLayer(kDebrisLayer);
        // The mask has one bit for each layer, so layer 8 is 1 << 8 = 256. Both crates exclude the
        // layer they are on, so the upper one falls through the lower and reaches the floor.
        piece->excludedLayers = 1 << kDebrisLayer;
    }
    ASSERT_TRUE(Settles(*pieces[1]));
    EXPECT_NEAR(Bottom(*pieces[1]), 0, 0.002f);
}

}  // namespace
}  // namespace Engine
