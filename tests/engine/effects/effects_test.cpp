/*
 * Runs particle systems and lines on a live engine and checks the counts, motion and meshes that
 * result. The fixture supplies a camera, because MeshFor builds a mesh for the view of a given
 * one. Particles are emitted by hand or by playing a system, the harness lets time pass, and the
 * outcome is compared with figures worked out beforehand. Two further tests cover memory use and
 * the stock effects.
 */
#include <gmock/gmock.h>

#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "harness/engine_harness.h"
#include "support/allocations.h"

namespace Engine {
namespace {

class Effects : public testing::Test {
protected:
    Effects() { camera.GetTransform().SetPosition({0, 0, -5}); }

    // Members are built in this order, so the engine exists before the camera's initializer
    // creates an object.
    Testing::EngineHarness harness;
    Camera& camera = CreateObject("Camera").AddComponent<Camera>();
};

TEST_F(Effects, AStoppedSystemTakesParticlesByHandUpToItsCapacity) {
    const RandomState rules = Random::Shared().State();
    ParticleSystem& system =
        CreateParticles("Sparks", {.capacity = 3, .autoPlay = false, .rate = 50, .gravity = 1}, {});
    system.GetTransform().SetPosition({9, 9, 9});
    system.Emit({.position = kUp, .velocity = kRight, .lifetime = 2});
    // One particle by hand and five more asked for stop at the capacity of 3. The rate of 50 adds
    // none, as the system never plays.
    system.Emit(5);
    EXPECT_EQ(system.Count(), 3);
    EXPECT_EQ(system.Particles()[1].position, (Vector3{9, 9, 9}));

    harness.Run(1.1);
    ASSERT_EQ(system.Count(), 1);
    // The particle moves 1.1 to the right and falls to 1 - 9.81 * 1.21 / 2, about -4.94. The
    // tolerance leaves room for stepwise integration.
    EXPECT_LT(Distance(system.Particles()[0].position, {1.1f, 1 - 9.81f * 1.1f * 1.1f / 2, 0}), 0.1f);
    EXPECT_TRUE(system.WorldBounds().Contains(system.Particles()[0].position));
    // Effects must leave the shared random sequence alone, or merely showing sparks would change
    // whatever is drawn from it next.
    EXPECT_EQ(Random::Shared().State(), rules);
}

TEST_F(Effects, PlayingEmitsABurstAndARateAndReachesChildren) {
    const ParticleSettings settings{.autoPlay = false, .loop = false, .rate = 10, .burst = 5, .lifetime = 3};
    ParticleSystem& parent = CreateParticles("Parent", settings, {});
    ParticleSystem& child = CreateParticles("Child", settings, {}, &parent.GetTransform());
    parent.Play();
    harness.Run(2);
    // A burst of 5 and one second at a rate of 10 make 15, and with a lifetime of 3 s none has
    // died after 2 s. Playing again adds another burst, hence 20 below.
    EXPECT_NEAR(child.Count(), 15, 1);
    EXPECT_FALSE(child.IsPlaying());

    parent.Play();
    harness.Step();
    parent.Stop();
    EXPECT_NEAR(child.Count(), 20, 1);
    parent.Clear();
    harness.Run(0.5);
    EXPECT_EQ(child.Count(), 0);
}

TEST_F(Effects, HidingKeepsTheStateAndDeactivatingStartsOver) {
    ParticleSystem& system = CreateParticles("Mist", {.rate = 20, .prewarm = true}, {});
    // No time has passed yet, so these particles come from the prewarming alone.
    const int count = system.Count();
    EXPECT_GT(count, 15);
    system.Stop();
    system.SetEnabled(false);
    system.SetEnabled(true);
    EXPECT_EQ(system.Count(), count);
    EXPECT_FALSE(system.IsPlaying());

    system.Owner().SetActive(false);
    EXPECT_EQ(system.Count(), 0);
    system.Owner().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(Effects, OnlyParticlesInLocalSpaceFollowTheirObject) {
    for (const bool worldSpace : {true, false}) {
        ParticleSystem& system = CreateParticles("Aura", {.worldSpace = worldSpace, .size = 0.5f}, {});
        system.GetTransform().SetLocalScale(Vector3::Uniform(2));
        system.Emit(1);
        system.GetTransform().SetPosition(kRight);
        // Size 0.5 at scale 2 gives a quad 1 wide and high, flat in z because it faces the camera.
        // The object moved after emitting, so only the local particle shifts its centre to kRight.
        EXPECT_EQ(system.MeshFor(camera)->LocalBounds(), Bounds::FromSize(worldSpace ? Vector3{} : kRight, {1, 1, 0}));
    }
}

TEST_F(Effects, AFastParticleBouncesOffThinScenery) {
    CreateObject("Plate").AddComponent<BoxCollider>().Owner().GetTransform().SetLocalScale({4, 0.01f, 4});
    ParticleSystem& system =
        CreateParticles("Sparks", {.lifetime = 4, .collision = ParticleBounce{0.5f, 0.2f, 0.25f}}, {});
    // At speed 20 a particle covers far more than the plate's thickness of 0.01 in one step, so
    // checking only where each step ends would miss the hit.
    system.Emit({.position = kUp, .velocity = Vector3{1, -20, 0}});
    harness.Run(0.1);
    const Particle& particle = system.Particles().front();
    EXPECT_GT(particle.position.y, 0);
    // The speeds show what the bounce does: 20 * 0.5 * (1 - 0.2) = 8 upwards and 1 * (1 - 0.2) =
    // 0.8 along the plate. The hit also costs a quarter of the lifetime of 4, so the age is 0.1 +
    // 1.
    EXPECT_LT(Distance(particle.velocity, {0.8f, 8, 0}), 0.01f);
    EXPECT_NEAR(particle.age, 1.1f, 1e-3f);
}

TEST_F(Effects, AStreakTrailsBehindItsParticleAndNeverVanishesEndOn) {
    ParticleSystem& system = CreateParticles("Sparks", {.size = 0.1f, .stretch = ParticleStretch{2, 0.1f}}, {});
    system.Emit({.velocity = kRight * 3});
    // The streak is 2 * 0.1 from the size plus 0.1 * 3 from the speed, 0.5 in all, and reaches
    // backwards from the particle.
    EXPECT_NEAR(system.MeshFor(camera)->LocalBounds().Min().x, -0.5f, 1e-3f);
    EXPECT_NEAR(system.MeshFor(camera)->LocalBounds().Max().x, 0, 1e-3f);

    system.Clear();
    system.Emit({.velocity = kForward * 3});
    EXPECT_NEAR(system.MeshFor(camera)->LocalBounds().Size().y, 0.1f, 1e-3f);
}

TEST_F(Effects, ALineTapersAndClosesItsLoop) {
    auto& line = CreateObject("Arc").AddComponent<LineRenderer>();
    line.points = {-kRight};
    EXPECT_EQ(line.MeshFor(camera), nullptr);

    line.points = {-kRight, {}, kRight};
    line.SetWidths(0.4f, 0.1f);
    line.SetColors(kWhite, kClear);
    const MeshData& data = line.MeshFor(camera)->Data();
    EXPECT_FLOAT_EQ(Distance(data.positions[0], data.positions[1]), 0.4f);
    EXPECT_FLOAT_EQ(Distance(data.positions[4], data.positions[5]), 0.1f);
    EXPECT_FLOAT_EQ(data.colors[2].a, 0.5f);
    // Each point gives two vertices and each segment two triangles, so two segments need 12
    // indices. Closing the loop adds a third segment and makes 18.
    EXPECT_EQ(data.submeshes[0].size(), 12u);

    line.loop = true;
    EXPECT_EQ(line.MeshFor(camera)->Data().submeshes[0].size(), 18u);
}

TEST_F(Effects, RunningEffectsAllocateNothing) {
    CreateObject("Floor").AddComponent<BoxCollider>().GetTransform().SetPosition(-kUp);
    ParticleSystem& sparks =
        *Instantiate(*Resources::Load<Template>("Engine/Effects/Sparks")).GetComponent<ParticleSystem>();
    auto& line = CreateObject("Coil").AddComponent<LineRenderer>();
    line.points = {kUp, kRight, kForward};
    // The effects are driven directly, so the count covers their own work and not the rest of a
    // frame.
    const auto strike = [&](int count) {
        sparks.Emit(count);
        for (int frame = 0; frame < 60; ++frame) {
            line.SetColors(kWhite, kClear);
            line.MeshFor(camera);
            sparks.LateUpdate();
            sparks.MeshFor(camera);
        }
    };
    harness.Step();
    // The larger strike comes first and grows the buffers, so the smaller one measured next must
    // fit into them.
    strike(150);
    EXPECT_EQ(Testing::AllocationsDuring([&] { strike(60); }), 0);
}

TEST_F(Effects, TheStockEffectsLoadAndEmit) {
    for (const char* name : {"Engine/Effects/Sparks", "Engine/Effects/Flames", "Engine/Effects/Smoke"}) {
        const std::shared_ptr<Template> effect = Resources::Load<Template>(name);
        ASSERT_TRUE(effect) << name;
        ParticleSystem& system = *Instantiate(*effect).GetComponent<ParticleSystem>();
        system.Play();
        harness.Run(0.2);
        EXPECT_GT(system.Count(), 5) << name;
        EXPECT_TRUE(system.MeshFor(camera)->Data().IsConsistent()) << name;
    }
    EXPECT_THAT(harness.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
