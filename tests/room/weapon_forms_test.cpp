/*
 * Takes each form in the catalogue through a sword's working life: anvil, blow, floor, rack and
 * window. Become puts a sword into the state from which its evolution picks a given form, and the
 * test confirms the form's id before it measures anything. On the way it checks the mesh budget,
 * how the form lies and how the hammer meets it. A separate test follows one line upwards by
 * changing nothing but the grade.
 */
#include "model/forms/weapon_forms.h"

#include "dragon/tribute/tribute_gate.h"
#include "engine/core/io/resources.h"
#include "engine/render/materials/texture.h"
#include "harness/dragon_probe.h"
#include "harness/hammer_probe.h"
#include "harness/room_fixture.h"
#include "sword/body/weapon_geometry.h"
#include "sword/form/form_rig.h"
#include "sword/form/sword_evolution.h"
#include "sword/weapon_model.h"

namespace Quorvane {
namespace {

constexpr int kWorldTreeFamily = 7;
constexpr int kSeafoodFamily = 8;
constexpr int kFuneraryFamily = 9;
constexpr int kFirstRiggedForm = 4;
constexpr int kMostDraws = 12;
constexpr std::size_t kMostTriangles = 6000;

// The hammer's face rests on the form, so it may touch the form by this much; any lower, and it would pass into it.
constexpr float kTouching = 0.003f;
// Passed to HammerCrossing as its third argument, this must bring the crossing above kTouching;
// otherwise the hammer stopped too far from the form.
constexpr float kMeeting = 0.01f;

/// What makes a sword show a form, going by the catalogue's grade and family.
void Become(OrnakSword& sword, const RodedWeaponFormDefinition& form) {
    const int line = std::max(form.family - 1, 0);
    // The highest grade is set as well, so that no earlier, higher one can hold the sword to
    // another form.
    sword.grade = sword.highestVisualGrade = form.grade;
    sword.visualParent = form.family == 0 ? (form.id - 1) % 3 : line / 2;
    sword.visualBranch = line % 2;
    sword.worldTree = form.family == kWorldTreeFamily;
    sword.seafood = form.family == kSeafoodFamily;
    sword.funerary = form.family == kFuneraryFamily;
    sword.SyncAppearance();
}

Bounds VisibleBody(const OrnakSword& sword) {
    const Transform& model = sword.ShownModel()->GetTransform();
    return RodedWeaponGeometry::Support(model, model.LocalToWorld()).value();
}

class WeaponFormTest : public Testing::RoomTest, public testing::WithParamInterface<int> {
protected:
    static void ExpectWithinBudget(SceneObject& model) {
        std::size_t corners = 0;
        for (const MeshRenderer* part : model.GetComponentsInChildren<MeshRenderer>()) {
            EXPECT_EQ(part->materials.size(), 1) << part->Name();
            // Three corners make a triangle. Each part is expected to have a single material, so
            // only its first submesh is counted.
            corners += part->mesh->Data().submeshes.front().size();
        }
        EXPECT_LT(corners / 3, kMostTriangles);
        // Renderers of every kind count here, not only those that draw meshes.
        EXPECT_LE(std::ssize(model.GetComponentsInChildren<Renderer>()), kMostDraws);
    }

    void ExpectToLieUnderTheHammer(const OrnakSword& sword, float anvilHeight) const {
        EXPECT_NEAR(VisibleBody(sword).Min().y, anvilHeight, 0.005);
        const Vector3 contact = Room().strikeContact->Position();
        // The ray starts 0.01 above the contact and is 0.03 long, so the form's surface must lie
        // no more than 0.02 below the contact.
        const Ray blow{contact + 0.01f * kUp, -kUp};
        EXPECT_TRUE(sword.Raycast(blow, 0.03f));
    }

    // At the instant of impact the hammer meets the form, and passes into none of its parts.
    void ExpectToBeStruckCleanly(const OrnakSword& sword) {
        Testing::RigNextBlow(Room(), RodedOutcome::Hold);
        player.BeginStrike();
        // Both crossings are measured in the same pose, at the impact. The first limits how deep
        // the hammer goes, the second how far off it may stay.
        EXPECT_LE(Testing::HammerCrossing(Room(), sword), kTouching) << "The hammer passes into the form.";
        EXPECT_GT(Testing::HammerCrossing(Room(), sword, kMeeting), kTouching) << "The hammer stops short of it.";
        player.WaitUntilFree();
    }

    void ExpectToSettleOnTheFloor(const OrnakSword& sword) {
        player.WaitUntil([&] { return sword.body->IsAsleep(); }, "the sword to settle");
        // The lowest point may come to rest anywhere from -0.03 to 0.09.
        EXPECT_NEAR(VisibleBody(sword).Min().y, 0.03, 0.06);
    }
};

TEST_P(WeaponFormTest, IsForgedDroppedRackedAndOffered) {
    const RodedWeaponFormDefinition* form = RodedWeaponForms::Find(GetParam());
    ASSERT_NE(form, nullptr);
    // Read before a sword is laid on the anvil, because the contact can move once one is there.
    const float anvilHeight = Room().strikeContact->Position().y;
    OrnakSword& sword = player.BringToAnvil();
    Become(sword, *form);
    ASSERT_EQ(sword.Evolution().AppearanceId(), form->id);
    harness.Run(1.5);

    SceneObject& model = *sword.ShownModel();
    EXPECT_EQ(model.GetComponent<RodedWeaponModel>()->formId, form->id);
    EXPECT_FALSE(model.GetComponent<RodedWeaponModel>()->NeedsMeshData());
    EXPECT_EQ(model.GetComponent<FormRig>() != nullptr, form->id >= kFirstRiggedForm);
    EXPECT_NE(Resources::Load<Texture>(form->portraitReferencePath), nullptr);
    ExpectWithinBudget(model);
    ExpectToLieUnderTheHammer(sword, anvilHeight);
    ExpectToBeStruckCleanly(sword);

    player.LeaveAnvil(true);
    player.Approach({0, 0, 0.5f});
    player.Drop();
    ExpectToSettleOnTheFloor(sword);
    player.PickUp(sword);
    player.UseRack(0);
    EXPECT_EQ(sword.place, OrnakSword::Place::Rack);
    // Using the same slot again takes the sword back into the hand, ready for the window.
    player.UseRack(0);
    player.Use(Station::Window);
    EXPECT_EQ(sword.place, OrnakSword::Place::Tribute);
    if (form->grade == 20) {
        EXPECT_TRUE(Testing::Dragon().Gate().IsOversize(std::array{Handle(&sword)}));
    }
}

// The end of Range is left out, so Count + 1 is needed for the ids to run from 1 to Count.
INSTANTIATE_TEST_SUITE_P(All, WeaponFormTest, testing::Range(1, RodedWeaponForms::Count + 1),
                         testing::PrintToStringParamName());

using WeaponLineTest = Testing::RoomTest;

TEST_F(WeaponLineTest, TheVineLineGrowsFromTheDaggerToTheWisteria) {
    OrnakSword& sword = player.PickUpAny();
    sword.visualParent = 2;
    sword.visualBranch = 1;
    // Pairs of grade and expected form id. Parent and branch stay as set above, so the grade alone
    // drives the change.
    for (const auto& [grade, id] : {std::pair{0, 1}, {2, 2}, {4, 3}, {6, 6}, {8, 9}, {10, 40}, {20, 45}}) {
        sword.grade = grade;
        harness.Run(0.1);
        EXPECT_EQ(sword.ShownModel()->GetComponent<RodedWeaponModel>()->formId, id);
    }
}

}  // namespace
}  // namespace Quorvane
