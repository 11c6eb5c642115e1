/*
 * Checks how the moving parts, lights and glow of the sword forms answer to a rig's clock and to
 * the age of its latest burst. Most tests call `Sample` with a time and a burst age, which makes
 * the expected pose plain arithmetic; others let frames run or strike a real blow. `Machine`
 * builds a bare rig by hand, while `Form` loads a form as the game has it. The citadel and seafood
 * presentations add parts of their own and take their switches from the rig.
 */
#include <fmt/core.h>

#include "engine/core/io/resources.h"
#include "engine/scene/template.h"
#include "harness/room_fixture.h"
#include "model/forms/weapon_forms.h"
#include "support/allocations.h"
#include "sword/rigs/citadel_presentation.h"
#include "sword/rigs/seafood_presentation.h"

namespace Quorvane {
namespace {

using Seafood::SeafoodPresentation;
using Standalone::CitadelPresentation;
using Standalone::EvolutionRig;

// The burst age of a rig that has no burst behind it, so that only the idle motion shows.
constexpr float kIdle = kNeverAwakened;
// Seconds since the burst began, at which its effect on the parts is plain to see.
constexpr float kPeak = 0.12f;

class EvolutionRigTest : public Testing::RoomTest {
protected:
    static SceneObject& Form(const std::string& id) {
        return Instantiate(*Resources::Load<Template>("roded/Forms/" + id));
    }

    // The roll is in degrees about the z axis. The part belongs to the scene, and the pointer is
    // only borrowed.
    static Transform* Part(Vector3 position, float roll = 0) {
        Transform& part = CreateObject("Part").GetTransform();
        part.SetLocalPose({position, Quaternion::Euler(0, 0, roll)});
        return &part;
    }

    /// One part of each kind, and two jaws.
    static EvolutionRig& Machine() {
        SceneObject& model = CreateObject("Machine");
        // The model stays inactive until its lists are filled, so that the rig finds its parts in
        // place when it becomes active.
        model.SetActive(false);
        auto& rig = model.AddComponent<EvolutionRig>();
        rig.rotors = {Part({})};
        // Speeds pair with rotors by index, in degrees per second: at time 1 this rotor stands at
        // 30.
        rig.rotorSpeeds = {30};
        rig.pistons = {Part({})};
        rig.blades = {Part({}, 50)};
        rig.chains = {Part({-1, 0.7f, 0})};
        rig.pressJaws = {Part(kRight), Part(-kRight)};
        model.SetActive(true);
        return rig;
    }

    static float Roll(Handle<Transform> part) { return part->LocalRotation().EulerAngles().z; }
    // The red channel of the first glowing part stands for the glow of the whole form.
    static float Glow(const EvolutionRig& rig) { return rig.emissive[0]->Properties().GetColor("_EmissionColor").r; }
};

TEST_F(EvolutionRigTest, PartsIdleAndAnswerABurst) {
    EvolutionRig& rig = Machine();
    // One second with no burst: the rotor has turned 30 * 1 degrees, the piston moves by less than
    // a hundredth of a unit, and the jaws stay where they were built.
    rig.Sample(1, kIdle);
    EXPECT_NEAR(Roll(rig.rotors[0]), 30, 0.01);
    EXPECT_NEAR(rig.pistons[0]->LocalPosition().y, 0.008 * std::sin(2.5), 1e-5);
    EXPECT_NEAR(rig.chains[0]->LocalPosition().y, 1.6, 1e-5);
    EXPECT_EQ(rig.pressJaws[0]->LocalPosition(), kRight);

    // At time 0 the idle turn is nothing, so the rotor's 25 degrees come from the burst alone. The
    // blade swings from 50 to 10 degrees and each jaw closes by 0.11, from 1 to 0.89.
    rig.Sample(0, kPeak);
    EXPECT_NEAR(Roll(rig.rotors[0]), 25, 0.01);
    EXPECT_NEAR(Roll(rig.blades[0]), 10, 0.01);
    EXPECT_NEAR(rig.blades[0]->LocalPosition().z, -0.14, 1e-5);
    EXPECT_NEAR(rig.pressJaws[0]->LocalPosition().x, 0.89, 1e-5);
    EXPECT_NEAR(rig.pressJaws[1]->LocalPosition().x, -0.89, 1e-5);
    // By this age the burst has died down, and the jaws must be back exactly, not just nearly.
    rig.Sample(0, 1.4f);
    EXPECT_EQ(rig.pressJaws[0]->LocalPosition(), kRight);
}

TEST_F(EvolutionRigTest, ThePartUnderTheHammerKeepsStillOnlyOnTheAnvil) {
    EvolutionRig& rig = Machine();
    rig.contactSurface = rig.rotors[0];
    // The working case comes first, while the rotor still has the roll of 0 it was built with. Off
    // the anvil the same sample turns it to 30.
    for (const bool working : {true, false}) {
        rig.workbenchMode = working;
        rig.Sample(1, kIdle);
        EXPECT_NEAR(Roll(rig.rotors[0]), working ? 0 : 30, 0.01);
    }
}

TEST_F(EvolutionRigTest, TheClockCanBeHeldAndStartsAfreshWhenEnabled) {
    EvolutionRig& rig = Machine();
    rig.Awaken();
    harness.Run(0.5);
    // The clock is held here, so the second half second adds nothing and the age stays near 0.5
    // instead of 1. The tolerance allows for a frame or two.
    rig.SetAnimation(false);
    harness.Run(0.5);
    EXPECT_NEAR(rig.BurstAge(), 0.5, 0.04);
    rig.SetEnabled(false);
    rig.SetEnabled(true);
    // Enabling resets the time to 0 but the burst age to `kIdle`, since an age of 0 would show a
    // burst that nobody set off.
    EXPECT_EQ(rig.TimeValue(), 0);
    EXPECT_EQ(rig.BurstAge(), kIdle);
}

TEST_F(EvolutionRigTest, AStrikeMakesTheFormBurst) {
    OrnakSword& sword = player.BringToAnvil();
    sword.grade = 6;
    // Two seconds let the new form appear and its first awakening fade, so that no burst particles
    // are left before the blow. That awakening is the first of the two counted below.
    harness.Run(2);
    const EvolutionRig& rig = *sword.ShownModel()->GetComponent<EvolutionRig>();
    const float idleGlow = Glow(rig);
    EXPECT_GT(rig.ambient->Count(), 0);
    EXPECT_EQ(rig.burst->Count(), 0);

    // The outcome must keep the same model shown, because `rig` refers to it. The strike is only
    // begun, not waited out, so that the burst is caught at its height.
    Testing::RigNextBlow(Room(), RodedOutcome::Hold);
    player.BeginStrike();
    harness.Run(kPeak);
    EXPECT_EQ(rig.AwakeningCount(), 2);
    EXPECT_GT(rig.burst->Count(), 0);
    EXPECT_GT(Glow(rig), 2 * idleGlow);
}

TEST_F(EvolutionRigTest, TheAuraWidensInABurstAndGoesOutWithTheEffects) {
    EvolutionRig& rig = *Form("33").GetComponent<EvolutionRig>();
    EXPECT_FLOAT_EQ(rig.auraLines[0]->width, 0.015f);
    // Sampling is work for every frame and must allocate nothing. The burst widens the line
    // fivefold, from 0.015 to 0.075.
    EXPECT_EQ(Testing::AllocationsDuring([&] { rig.Sample(0, kPeak); }), 0);
    EXPECT_FLOAT_EQ(rig.auraLines[0]->width, 0.075f);
    rig.SetEffects(false);
    EXPECT_FALSE(rig.auraLines[0]->Enabled());
    EXPECT_EQ(Glow(rig), 0);
}

TEST_F(EvolutionRigTest, TheCitadelFollowsItsRig) {
    auto& citadel = *Form("14").GetComponent<CitadelPresentation>();
    // The rocks float at heights of the form's own, so the lift of 0.045 is measured from where
    // this one rests.
    const float rest = citadel.rocks[0]->LocalPosition().y;
    citadel.Sample(0, 0.15f);
    EXPECT_NEAR(citadel.rocks[0]->LocalPosition().y, rest + 0.045, 1e-5);
    EXPECT_NEAR(Roll(citadel.pendants[1]), 10 * std::sin(2), 0.01);

    citadel.rig->SetEffects(false);
    // The switch is thrown on the rig, and running frames must carry it, with the rig's time, to
    // the citadel's surfaces.
    harness.Run(0.5);
    EXPECT_EQ(citadel.surfaces[0]->Properties().GetFloat("_CitadelTime"), citadel.rig->TimeValue());
    EXPECT_EQ(citadel.surfaces[0]->Properties().GetFloat("_LightEnabled"), 0);
}

// What the rig or its presentation moves of a form: with none, an awakening only brightens it.
size_t MovingParts(const SceneObject& model) {
    // The model must have a rig, which the caller checks first. The presentations are optional,
    // and a form without them counts only the rig's own parts.
    const auto& rig = *model.GetComponent<EvolutionRig>();
    size_t count =
        rig.rotors.size() + rig.pistons.size() + rig.blades.size() + rig.chains.size() + rig.pressJaws.size();
    if (const auto* citadel = model.GetComponent<CitadelPresentation>()) {
        count += citadel->pendants.size() + citadel->rocks.size();
    }
    if (const auto* seafood = model.GetComponent<SeafoodPresentation>()) {
        count += seafood->tassels.size() + seafood->fragments.size();
    }
    return count;
}

TEST_F(EvolutionRigTest, EveryRiggedFormHasPartsThatItsRigMoves) {
    int rigged = 0;
    for (int id = 1; id <= RodedWeaponForms::Count; ++id) {
        const SceneObject& model = Form(fmt::format("{:02}", id));
        const auto* rig = model.GetComponent<EvolutionRig>();
        if (!rig) {
            continue;
        }
        ++rigged;
        EXPECT_GT(MovingParts(model), 0u) << "form " << id;
        EXPECT_EQ(rig->rotorSpeeds.size(), rig->rotors.size()) << "form " << id;
        // Chains travel between these two heights, so they need a distance to cover.
        if (!rig->chains.empty()) {
            EXPECT_GT(rig->chainTop, rig->chainBottom) << "form " << id;
        }
    }
    // Forms without a rig are skipped above, so only this total shows when one has lost its rig.
    EXPECT_EQ(rigged, 47);
}

TEST_F(EvolutionRigTest, TheAbyssFlaresAndGoesDarkWithTheEffects) {
    auto& abyss = *Form("67").GetComponent<SeafoodPresentation>();
    abyss.Sample(0, 0.16f);
    EXPECT_FLOAT_EQ(abyss.abyssLight->intensity, 2.45f);
    EXPECT_FLOAT_EQ(abyss.currents[0]->colorAlong.Evaluate(0.28f).a, 0.75f);
    EXPECT_FLOAT_EQ(abyss.currents[0]->points.back().y, 3.15f);

    abyss.rig->SetEffects(false);
    abyss.rig->workbenchMode = true;
    // Time and burst age are the same as before, so the dark light and the zeros below come from
    // the two switches alone.
    abyss.Sample(0, 0.16f);
    EXPECT_FALSE(abyss.abyssLight->Enabled());
    EXPECT_FALSE(abyss.currents[0]->Enabled());
    for (const char* value : {"_SeaFX", "_SeaPulse", "_SwayFactor"}) {
        EXPECT_EQ(abyss.surfaces[0]->Properties().GetFloat(value), 0) << value;
    }
}

}  // namespace
}  // namespace Quorvane
