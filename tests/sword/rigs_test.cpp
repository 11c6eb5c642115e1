/*
 * Checks the rigs that animate a sword's forms and the mounts that present those forms on the
 * anvil. Form links a model into the test's assets and instantiates it, and the test then takes
 * the rig from it. A rig is driven in two ways: Sample poses it at a chosen time and flare age,
 * while Awaken followed by harness.Run lets its own clock play. The mount tests add a workbench
 * and a sword, and check both what a mount takes over and what it returns.
 */
#include "model/rules/strike.h"
#include "support/allocations.h"
#include "sword/looks/sword_visual.h"
#include "sword/rigs/evolution_rig.h"
#include "sword/rigs/funerary_rig.h"
#include "sword/rigs/game_mounts.h"
#include "sword/rigs/runeblade_rig.h"
#include "sword/rigs/world_tree_rig.h"
#include "sword_fixture.h"

namespace Quorvane {
namespace {

using Funerary::FuneraryRig;
using Standalone::GameMount;
using Standalone::RunebladeRig;
using WorldTree::WorldTreeRig;

// The flare's age in seconds at which these tests sample a pulse. The World Tree's _Pulse reads 4
// there.
constexpr float kPeak = 0.16f;

class RigTest : public SwordTest {
protected:
    RigTest() {
        // These are registered before any Form is loaded, so that the instantiated models carry
        // their rigs. The tests dereference GetComponent's result without a check.
        ComponentRegistry::Add<RodedWeaponEffect>("RodedWeaponEffect");
        ComponentRegistry::Add<Standalone::EvolutionRig>("EvolutionRig");
        ComponentRegistry::Add<RunebladeRig>("RunebladeRig");
        ComponentRegistry::Add<WorldTreeRig>("WorldTreeRig");
        ComponentRegistry::Add<FuneraryRig>("FuneraryRig");
    }

    SceneObject& Form(const std::string& id, Transform* parent = nullptr) const {
        // The link must exist before the load. Supply throws if it is there already, so a test can
        // ask for each id only once.
        Supply("roded/Forms/" + id + ".glb");
        return Instantiate(*Resources::Load<Template>("roded/Forms/" + id), parent);
    }

    void ExpectToPresent(const GameMount& mount, BareWorkbench& bench, OrnakSword& sword) {
        bench.onAnvil = &sword;
        sword.SetPlace(OrnakSword::Place::Anvil);
        // Gives the mount time to take over the camera, the contact and the sword's turn before
        // they are read.
        harness.Run(1);
        EXPECT_FALSE(sword.steel->Enabled());
        EXPECT_TRUE(mount.Rig()->workbenchMode);
        EXPECT_EQ(bench.camera, WorkPose::kWorkCamera);
        EXPECT_NEAR(mount.GetTransform().LocalRotation().EulerAngles().y, 145, 0.1);
        EXPECT_TRUE(SamePosition(bench.strikeContact->Position(), mount.ContactWorld()));
        // The broken sword has to come first. No time passes between the two strikes, so a flare
        // started by the good one would still have an age of 0 when the broken one was checked.
        for (const bool broken : {true, false}) {
            sword.broken = broken;
            bench.StrikeResolved.Raise({});
            EXPECT_EQ(mount.Rig()->FlareAge() == 0, !broken);
        }
    }
};

TEST_F(RigTest, TheRunebladeSurgesOnceAndEvenWithItsClockHeld) {
    auto& rig = *Form("39").GetComponent<RunebladeRig>();
    EXPECT_FALSE(rig.surgeRoot->Owner().ActiveSelf());
    // With the animation off, _AbyssTime stays at 0, yet the surge runs on its own age. It is near
    // 1.5 in size after 1 second and gone by 1.3.
    rig.SetAnimation(false);
    rig.Awaken();
    harness.Run(1);
    EXPECT_TRUE(rig.surgeRoot->Owner().ActiveSelf());
    EXPECT_NEAR(rig.surgeRoot->LocalScale().x, 1.5, 0.05);
    EXPECT_EQ(rig.abyssRenderer->Properties().GetFloat("_AbyssTime"), 0);
    harness.Run(0.3);
    EXPECT_FALSE(rig.surgeRoot->Owner().ActiveSelf());

    // At the age where a flare would show, switching the effects off must hide the surge and the
    // arcs and leave no green in the emission.
    rig.SetEffects(false);
    rig.Sample(0, kPeak);
    EXPECT_FALSE(rig.surgeRoot->Owner().ActiveSelf());
    EXPECT_FALSE(rig.energyArcs[0]->Enabled());
    EXPECT_EQ(rig.emissiveRenderers[0]->Properties().GetColor("_EmissionColor").g, 0);
}

TEST_F(RigTest, TheRunebladeLaysItsPartsFlatOnTheAnvil) {
    auto& rig = *Form("39").GetComponent<RunebladeRig>();
    rig.workbenchMode = true;
    rig.workbenchHeight = 5;
    // Posing the rig must not allocate.
    EXPECT_EQ(Testing::AllocationsDuring([&] { rig.Sample(2, kNeverAwakened); }), 0);
    rig.Sample(2, kPeak);
    // The height is 5, so the rotor lies at 5 with its forward axis pointing up. The surge floats
    // 0.025 above it, and its depth is cut to 0.06 * 0.45 = 0.027.
    EXPECT_NEAR(rig.rotors[0]->Position().y, 5, 1e-4);
    EXPECT_NEAR((rig.rotors[0]->Rotation() * kForward).y, 1, 1e-4);
    EXPECT_NEAR(rig.surgeRoot->Position().y, 5.025, 1e-4);
    EXPECT_NEAR(rig.surgeRoot->LocalScale().z, 0.06 * 0.45, 1e-4);
}

TEST_F(RigTest, TheWorldTreeBurstsAndIsCalmerOnTheAnvil) {
    auto& rig = *Form("56").GetComponent<WorldTreeRig>();
    // On the anvil the petals nod by 2 degrees instead of 8, but the pulse is as strong in both
    // modes.
    for (const auto& [working, nod] : {std::pair{false, 8}, {true, 2}}) {
        rig.workbenchMode = working;
        rig.Sample(0, kPeak);
        EXPECT_NEAR(rig.petals[0]->LocalRotation().EulerAngles().x, nod, 0.01);
        EXPECT_FLOAT_EQ(rig.surfaces[0]->Properties().GetFloat("_Pulse"), 4);
    }
    rig.Awaken();
    harness.Run(kPeak);
    EXPECT_GT(rig.leafBurst->Count(), 0);
    // The leaves must vanish at once, since no step runs between this call and the count.
    rig.SetEffects(false);
    EXPECT_EQ(rig.leafBurst->Count(), 0);
    EXPECT_EQ(rig.surfaces[0]->Properties().GetFloat("_Pulse"), 0);
}

TEST_F(RigTest, LifeStreamsAreFunnelsAtTwoGradesAndElseColumns) {
    auto& rig = *Form("56").GetComponent<WorldTreeRig>();
    // Each row gives the distance of a stream's last point from the axis and its height against
    // rig.height. Grades 14 and 16 spread to 0.365 and 0.565, while 18 stays at 0.1 and ends 0.2
    // below.
    for (const auto& [grade, radius, rise] : {std::tuple{14, 0.365, 0.07}, {16, 0.565, 0.36}, {18, 0.1, -0.2}}) {
        rig.grade = grade;
        rig.Sample(1, kNeverAwakened);
        const Vector3 end = rig.lifeStreams[0]->points.back();
        EXPECT_NEAR(std::hypot(end.x, end.z), radius, 1e-4);
        EXPECT_NEAR(end.y, rig.height + rise, 1e-4);
    }
}

TEST_F(RigTest, TheFuneraryRigLoopsItsClipAndPulsesOnlyWithItsEffectsOn) {
    auto& rig = *Form("78").GetComponent<FuneraryRig>();
    const Renderer& bolt = *rig.effects[0];
    // Taking the 2.4 seconds of kStormSeconds below as the loop, 2.9 falls at 0.5, where the bolt
    // is out, and -0.1 falls at 2.3, where it has shrunk.
    harness.Run(2.9);
    EXPECT_FLOAT_EQ(bolt.GetTransform().LocalScale().x, 1);
    rig.Sample(-0.1f);
    EXPECT_LT(bolt.GetTransform().LocalScale().x, 0.1);

    rig.Awaken();
    harness.Run(0.1);
    // The pulse is written to the renderer's own properties, so the material's colour remains as
    // the measure to compare with.
    EXPECT_GT(bolt.Properties().GetColor("_EmissionColor").b, 2 * bolt.GetMaterial()->GetColor("_EmissionColor").b);
    harness.Run(1.4);
    rig.SetEffects(false);
    rig.Awaken();
    harness.Run(0.1);
    // With the effects off nothing is overridden at all, which is stricter than a pulse of zero.
    EXPECT_TRUE(bolt.Properties().Empty());
}

// A pulse must show whenever the sword is struck, not only while one of the bolts happens to be out.
TEST_F(RigTest, EveryFuneraryFormHasAStormThatIsAlwaysThereToFlare) {
    constexpr float kStormSeconds = 2.4f;
    for (int id = 68; id <= 78; ++id) {
        auto& rig = *Form(std::to_string(id)).GetComponent<FuneraryRig>();
        std::vector<const Renderer*> steady;
        for (const Handle<Renderer> effect : rig.effects) {
            steady.push_back(effect.Get());
        }
        // Steps through the loop in about 48 samples and drops an effect the first time it is
        // below full size. What is left was out at every sample.
        for (float time = 0; time < kStormSeconds; time += 0.05f) {
            rig.Sample(time);
            std::erase_if(steady, [](const Renderer* effect) { return effect->GetTransform().LocalScale().x < 1; });
        }
        // This has to stop the test, because steady.front() is used below.
        ASSERT_FALSE(steady.empty()) << "form " << id;

        rig.Awaken();
        harness.Run(0.1);
        const Renderer& storm = *steady.front();
        EXPECT_GT(storm.Properties().GetColor("_EmissionColor").g,
                  2 * storm.GetMaterial()->GetColor("_EmissionColor").g)
            << "form " << id;
    }
}

// A bolt that hangs in the air beside the blade reads as a stray streak, not as the sabre's storm.
TEST_F(RigTest, EveryFuneraryBoltStaysOnTheWeapon) {
    constexpr float kStormSeconds = 2.4f;
    constexpr float kMargin = 0.04f;
    for (int id = 68; id <= 78; ++id) {
        auto& rig = *Form(std::to_string(id)).GetComponent<FuneraryRig>();
        // Joins the bounds of each renderer that is not one of the rig's effects. It stays empty
        // if there is none, which the assertion below catches.
        std::optional<Bounds> body;
        for (const Renderer* part : rig.Owner().GetComponentsInChildren<Renderer>()) {
            if (std::ranges::none_of(rig.effects, [&](Handle<Renderer> effect) { return effect.Get() == part; })) {
                Include(body, part->WorldBounds());
            }
        }
        ASSERT_TRUE(body) << "form " << id;
        // Extents are half sizes, so the box grows by 0.04 on every side.
        const Bounds grown{body->center, body->extents + Vector3{kMargin, kMargin, kMargin}};
        for (const Handle<Renderer> effect : rig.effects) {
            for (float time = 0; time < kStormSeconds; time += 0.05f) {
                rig.Sample(time);
                // A bolt is measured once, at the first sample that finds it at full size. One
                // that never gets there is passed over.
                if (effect->GetTransform().LocalScale().x >= 1) {
                    const Bounds bolt = effect->WorldBounds();
                    EXPECT_TRUE(grown.Contains(bolt.Min()) && grown.Contains(bolt.Max()))
                        << "form " << id << ", " << effect->Owner().Name();
                    break;
                }
            }
        }
    }
}

TEST_F(RigTest, EachMountPresentsItsModelAndGivesEverythingBack) {
    BareWorkbench& bench = AddWorkbench();
    OrnakSword& sword = AddSword();
    // A rig on an empty object, to show that a mount also works with no clips and no visual.
    SceneObject& bare = CreateObject("No clips and no visual");
    bare.GetTransform().SetParent(&sword.GetTransform());
    bare.AddComponent<RunebladeRig>();
    const std::array<GameMount*, 3> mounts{
        &Form("21", &sword.GetTransform()).AddComponent<Standalone::EvolutionGameMount>(),
        &Form("39", &sword.GetTransform()).AddComponent<Standalone::RunebladeGameMount>(),
        &bare.AddComponent<Standalone::RunebladeGameMount>()};
    // All three hang on the same sword and would claim the same bench, so they are switched on one
    // at a time.
    std::ranges::for_each(mounts, [](GameMount* mount) { mount->SetEnabled(false); });

    for (GameMount* mount : mounts) {
        mount->SetEnabled(true);
        ExpectToPresent(*mount, bench, sword);
        mount->SetEnabled(false);
        // These are the values that the bench and its contact had when AddWorkbench made them.
        EXPECT_EQ(bench.camera, WorkCamera{});
        EXPECT_EQ(bench.strikeContact->LocalPosition(), Vector3{});
        EXPECT_FALSE(mount->Rig()->workbenchMode);
        EXPECT_TRUE(sword.steel->Enabled());
        EXPECT_TRUE(sword.Owner().GetComponent<RodedSwordVisual>()->Enabled());
    }
}

TEST_F(RigTest, OnlyTheEvolutionMountHandsItsRigAContactSurface) {
    AddWorkbench();
    OrnakSword& sword = AddSword();
    Transform& authored = CreateObject("Authored surface").GetTransform();
    Transform& anchor = CreateObject("Mount's anchor").GetTransform();
    FormRig& evolution = *Form("21", &sword.GetTransform()).GetComponent<Standalone::EvolutionRig>();
    FormRig& runeblade = *Form("39", &sword.GetTransform()).GetComponent<RunebladeRig>();
    // Pairs each mount with the surface its rig should end up with: the mount's anchor for the
    // evolution rig, the authored one for the runeblade.
    const std::array<std::pair<FormMount*, Transform*>, 2> cases{{
        {&evolution.Owner().AddComponent<Standalone::EvolutionGameMount>(), &anchor},
        {&runeblade.Owner().AddComponent<Standalone::RunebladeGameMount>(), &authored},
    }};
    for (auto& [mount, expected] : cases) {
        // Both start with the same surface and the same anchor, so only the kind of mount can make
        // the difference.
        mount->Owner().GetComponent<FormRig>()->contactSurface = &authored;
        mount->contactAnchor = &anchor;
    }
    harness.Step();
    EXPECT_EQ(evolution.contactSurface.Get(), cases[0].second);
    EXPECT_EQ(runeblade.contactSurface.Get(), cases[1].second);
}

TEST_F(RigTest, AMountWithoutASwordSwitchesItselfOff) {
    AddWorkbench();
    const auto& mount = Form("39").AddComponent<Standalone::RunebladeGameMount>();
    // The form has no sword above it. The mount has to give up quietly, because TearDown also
    // fails the test for any problem noted.
    harness.Run(0.1);
    EXPECT_FALSE(mount.Enabled());
}

}  // namespace
}  // namespace Quorvane
