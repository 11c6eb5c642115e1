/*
 * Measures what the player sees and touches of a sword: which form is shown, how its steel is
 * coloured, and where its visible body lies. A test usually takes a sword to the anvil, strikes it
 * or sets its grade directly, and lets the harness run so that the display catches up with the
 * state. It then reads the renderer of the steel, or compares the body with the strike contact or
 * the floor. The geometry helpers work on the shown model, so they follow the form of the moment.
 */
#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "harness/room_fixture.h"
#include "model/rules/fever.h"
#include "sound/audio.h"
#include "support/allocations.h"
#include "sword/body/weapon_geometry.h"
#include "sword/form/sword_evolution.h"
#include "sword/form/sword_metamorphosis.h"
#include "sword/weapon_model.h"
#include "workshop/first_person.h"

namespace Quorvane {
namespace {

using enum RodedOutcome;

class SwordDisplayTest : public Testing::RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        DropRelics();
    }

    // Nothing in this chain is checked: a model must be shown, with a part named Steel that has a
    // MeshRenderer. Ask again after a change of form instead of keeping the reference, as another
    // model may be shown by then.
    static MeshRenderer& Blade(const OrnakSword& sword) {
        return *sword.ShownModel()->GetTransform().FindNamed("Steel")->Owner().GetComponent<MeshRenderer>();
    }

    // Passing the model's own matrix gives bounds in world space, which can be compared with the
    // anvil and the floor. The body must have at least one supporting point, or there is no value
    // to take.
    static Bounds VisibleBody(const OrnakSword& sword) {
        const Transform& model = sword.ShownModel()->GetTransform();
        return RodedWeaponGeometry::Support(model, model.LocalToWorld()).value();
    }

    // Where a vertical line through `point` crosses the triangle, if it does.
    static std::optional<float> HeightOver(Vector3 a, Vector3 b, Vector3 c, Vector3 point) {
        // Twice the signed area of a triangle seen from above; y is left out, and the sign tells
        // which way the corners turn.
        const auto turn = [](Vector3 from, Vector3 to, Vector3 at) {
            return (to.x - from.x) * (at.z - from.z) - (at.x - from.x) * (to.z - from.z);
        };
        const float area = turn(a, b, c);
        // Seen from above, an upright triangle is only a line. It has no single height to give,
        // and dividing by its area would give useless weights.
        if (std::abs(area) < 1e-12f) {
            return std::nullopt;
        }
        // These are the weights of b and c; a has the rest. Dividing by the signed area makes the
        // winding irrelevant. With a = (0, 1, 0), b = (1, 3, 0), c = (0, 5, 1) and a point at x
        // 0.25, z 0.5, the area is 1 and the weights are 0.25 and 0.5, so the height is 1 + 0.25 *
        // 2 + 0.5 * 4 = 3.5.
        const float towardB = turn(c, a, point) / area;
        const float towardC = turn(a, b, point) / area;
        if (towardB < 0 || towardC < 0 || towardB + towardC > 1) {
            return std::nullopt;
        }
        return a.y + towardB * (b.y - a.y) + towardC * (c.y - a.y);
    }

    // The lowest point of the visible body straight below `point`, if the body is there.
    static std::optional<float> UndersideBelow(const OrnakSword& sword, Vector3 point) {
        // Only x and z of the point count, so this is the lowest crossing on the whole vertical
        // line through it. It stays empty if the line misses every triangle.
        std::optional<float> lowest;
        RodedWeaponGeometry::ForEachSolid(
            sword.ShownModel()->GetTransform(), Search::ActiveOnly, [&](const MeshRenderer& part) {
                const Matrix4 toWorld = part.GetTransform().LocalToWorld();
                const MeshData& data = part.mesh->Data();
                for (const std::vector<std::uint32_t>& corners : data.submeshes) {
                    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
                        const std::optional<float> height = HeightOver(
                            toWorld.Point(data.positions[corners[i]]), toWorld.Point(data.positions[corners[i + 1]]),
                            toWorld.Point(data.positions[corners[i + 2]]), point);
                        if (height && (!lowest || *height < *lowest)) {
                            lowest = height;
                        }
                    }
                }
            });
        return lowest;
    }

    // The ray starts 0.3 above the point, so that a point slightly sunk into the scenery still
    // finds its surface. There must be scenery within 2.7 below the point.
    static float SceneryBelow(Vector3 point) {
        return Physics::Raycast({point + 0.3f * kUp, -kUp}, 3, Colliders::Scenery).value().point.y;
    }

    // The sword must already have its metamorphosis component, as the pointer is not checked.
    static bool Dissolving(const OrnakSword& sword) {
        return sword.Owner().GetComponent<RodedSwordMetamorphosis>()->Playing();
    }
};

TEST_F(SwordDisplayTest, ASwordDissolvesIntoEachFormThatItEarnsAndDamageTakesNoneBack) {
    OrnakSword& sword = player.BringToAnvil();
    // Each form takes two successes. The first leaves the form as it was, hence form - 1, and the
    // second brings the next one: grades 2 and 4 give forms 2 and 3.
    for (const int form : {2, 3}) {
        Strike(Success);
        EXPECT_EQ(sword.Evolution().AppearanceId(), form - 1);
        // The blow is rigged and only begun, so that control returns while the dissolve is still
        // playing and its start can be timed.
        Testing::RigNextBlow(Room(), Success);
        player.BeginStrike();
        const float began = Time::Now();
        EXPECT_EQ(sword.Evolution().AppearanceId(), form);
        EXPECT_FALSE(Blade(sword).Shown());

        player.WaitUntil([&] { return !Dissolving(sword); }, "the end of the dissolve");
        EXPECT_NEAR(Time::Now() - began, 0.62, 0.03);
        EXPECT_TRUE(Blade(sword).Shown());
        EXPECT_TRUE(ReroroSceneLook::GetOutlineRenderers(Room().view.Get()).contains(&Blade(sword)));
        player.WaitUntilFree();
    }

    // The grade falls back below the one that earned form 3, but the form stays.
    Strike(Damage);
    EXPECT_LT(sword.grade, 4);
    EXPECT_EQ(sword.Evolution().AppearanceId(), 3);
    // Damage darkens the blade through the renderer's own properties, to 0.66 of the material's
    // green, and the material keeps its colour.
    EXPECT_FLOAT_EQ(Blade(sword).Properties().GetColor("_BaseColor").g,
                    0.66f * Blade(sword).GetMaterial()->GetColor("_BaseColor").g);
}

TEST_F(SwordDisplayTest, ARehearsedDissolveShowsNothingAndLeavesNothingBehind) {
    OrnakSword& sword = player.BringToAnvil();
    auto& metamorphosis = sword.Owner().GetOrAddComponent<RodedSwordMetamorphosis>();
    // The search is made anew on each call and includes inactive objects, so a shell that is
    // merely hidden still counts as left behind.
    const auto shells = [&] {
        std::vector<MeshRenderer*> found = sword.Owner().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
        std::erase_if(found, [](const MeshRenderer* shell) { return shell->Name() != "Rehearsed steel"; });
        return found;
    };
    // The shells are expected with no step in between, so the routine has to run up to its first
    // pause as soon as it is started.
    metamorphosis.StartRoutine(metamorphosis.Rehearse(sword.Evolution().Current()));
    ASSERT_THAT(shells(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(std::ranges::none_of(shells(), [](const MeshRenderer* shell) { return shell->Shown(); }));
    EXPECT_TRUE(Blade(sword).Shown());
    harness.Step(2);
    EXPECT_THAT(shells(), testing::IsEmpty());
    EXPECT_FALSE(metamorphosis.Playing());
}

TEST_F(SwordDisplayTest, HeatFadesOverThreeHolds) {
    const OrnakSword& sword = player.BringToAnvil();
    // Each Hold takes away a third of the first heat, 0.55. The red of the glow is 2.6 times the
    // heat: 1.43, then about 0.95 and 0.48. After the third Hold no override may be left at all,
    // not even a black one.
    for (const float heat : {0.55f, 0.3667f, 0.1833f}) {
        harness.Run(0.3);
        EXPECT_NEAR(Blade(sword).Properties().GetColor("_EmissionColor").r, 2.6f * heat, 0.001f);
        Strike(Hold);
    }
    harness.Run(0.3);
    EXPECT_TRUE(Blade(sword).Properties().Empty());
}

TEST_F(SwordDisplayTest, AFeverCoversTheFormAndSkipsTheDissolve) {
    OrnakSword& sword = player.BringToAnvil();
    sword.effects.feverStarted = Time::Now();
    sword.effects.feverUntil = Time::Now() + RodedReworkRules::FeverDuration;
    // Grade 2 would normally bring a new form with a dissolve; under the fever the change must
    // come without one.
    sword.grade = 2;
    harness.Run(0.2);
    EXPECT_FALSE(Dissolving(sword));
    EXPECT_EQ(Blade(sword).GetMaterial()->ShaderName(), "Zerur/FeverRainbow");
    // Together with the 0.2 seconds already run, this goes past the end of the fever, so the
    // ordinary surface must be back.
    harness.Run(RodedReworkRules::FeverDuration);
    EXPECT_EQ(Blade(sword).GetMaterial()->ShaderName(), "Quorvane/WeaponSurface");
}

TEST_F(SwordDisplayTest, EachFormLiesOnTheAnvilWithTheStrikeContactOnItsBlade) {
    // Read while the anvil is bare. The contact is read again for each form below, and after
    // leaving it must be back at exactly this point.
    const Vector3 face = Room().strikeContact->Position();
    OrnakSword& sword = player.BringToAnvil();
    for (const int grade : {0, 2, 4}) {
        sword.grade = grade;
        harness.Run(1);
        EXPECT_NEAR(VisibleBody(sword).Min().y, face.y, 0.001) << grade;
        EXPECT_LT(VisibleBody(sword).Size().y, 0.06) << grade;
        // The limit is a squared distance, so the contact may be up to 0.01 from the blade's
        // bounds.
        EXPECT_LT(Blade(sword).WorldBounds().DistanceSquared(Room().strikeContact->Position()), 1e-4) << grade;
    }
    // By now the form has settled, and an update that changes nothing must not allocate.
    EXPECT_EQ(Testing::AllocationsDuring([&] { sword.Evolution().LateUpdate(); }), 0);

    player.LeaveAnvil(true);
    EXPECT_EQ(Room().strikeContact->Position(), face);
    EXPECT_EQ(Room().player->workLookPitch, 10);
}

TEST_F(SwordDisplayTest, AFormWhoseGuardReachesBelowItsBladeLeansOnTheGuardAndTheTip) {
    const float face = Room().strikeContact->Position().y;
    OrnakSword& sword = player.BringToAnvil();
    sword.visualParent = sword.visualBranch = 0;
    sword.grade = 20;
    harness.Run(1);

    // This one has a round guard, much wider than its blade is thick. It lies on the anvil on either side of the
    // contact, and so is not tipped by the hammer.
    ASSERT_EQ(sword.Evolution().AppearanceId(), 15);
    const Transform& model = sword.ShownModel()->GetTransform();
    // The contact's height in the model divides the supporting points into the guard's side and
    // the tip's side. A side without points would give infinity and fail the check.
    const float contact = sword.ShownModel()->GetComponent<RodedWeaponModel>()->contactInModel.y;
    const auto lowest = [&](bool beyond) {
        float height = kInfinity;
        for (const Vector3 corner : RodedWeaponGeometry::SupportPoints(model)) {
            if ((corner.y > contact) == beyond) {
                height = std::min(height, model.PointToWorld(corner).y);
            }
        }
        return height - face;
    };
    EXPECT_NEAR(lowest(false), 0, 0.002);
    EXPECT_NEAR(lowest(true), 0, 0.002);
}

// These two lie on their backs and wear their claws and spines on the struck face, so that nothing below the hand
// holds it off the anvil where the hammer lands.
TEST_F(SwordDisplayTest, TheDragonClawsLieWithTheHandThatIsStruckOnTheAnvil) {
    const float face = Room().strikeContact->Position().y;
    OrnakSword& sword = player.BringToAnvil();
    sword.seafood = true;
    for (const auto& [grade, form] : std::array{std::pair{18, 66}, std::pair{20, 67}}) {
        sword.grade = grade;
        harness.Run(1);
        ASSERT_EQ(sword.Evolution().AppearanceId(), form);
        // Read after the form has settled, since the contact is expected to lie above the bare
        // anvil's face by up to the height of the claws.
        const Vector3 struck = Room().strikeContact->Position();
        EXPECT_NEAR(UndersideBelow(sword, struck).value(), face, 0.005) << form;
        EXPECT_NEAR(VisibleBody(sword).Min().y, face, 0.001) << form;
        // The hammer's head rests on the tallest of the claws within its reach.
        EXPECT_LT(struck.y - face, 0.1) << form;
    }
}

TEST_F(SwordDisplayTest, ADroppedSwordClattersRestsOnItsVisibleBodyAndIsPickedByIt) {
    OrnakSword& sword = player.PickUpAny();
    // The grade is set while the sword is in the hand, and a second passes, so that the new form
    // is in place before the fall.
    sword.grade = 4;
    harness.Run(1);
    const int clatters = Room().sound->counters.dropPlayCount;
    player.Drop();
    player.WaitUntil([&] { return sword.body->IsAsleep(); }, "the sword to settle");
    EXPECT_EQ(Room().sound->counters.dropPlayCount, clatters + 1);

    const Bounds body = VisibleBody(sword);
    EXPECT_NEAR(body.Min().y, SceneryBelow(body.center), 0.015);
    const Transform& model = sword.ShownModel()->GetTransform();
    // The ray starts 1 above the chosen model point in world space and looks straight down, so a
    // hit on the blade comes at a distance of about 1. A reach of 0.9 ends short of it, and a
    // start 0.25 to the side misses the narrow body.
    const auto rayOnTo = [&](Vector3 point) { return Ray{model.PointToWorld(point) + kUp, -kUp}; };
    EXPECT_NEAR(sword.Raycast(rayOnTo({0, 1, 0}), 3).value(), 1, 0.03);
    EXPECT_FALSE(sword.Raycast(rayOnTo({0, 1, 0}), 0.9f));
    EXPECT_FALSE(sword.Raycast(rayOnTo({0.25f, 1, 0}), 3));
    player.PickUp(sword);
    EXPECT_EQ(Room().Held(), &sword);
}

}  // namespace
}  // namespace Quorvane
