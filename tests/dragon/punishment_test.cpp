/*
 * Plays out what follows a missed tribute: a stare the first time, a blow to the wall the second,
 * and the end of the run the third. Each test sets how many misses came before, rings the bell
 * without an offering and stops at named stages to measure lamps, view, masonry and player. The
 * stages pass in a fixed order, so values needed for comparison must be read before the stage that
 * disturbs them. The last group repeats the fatal fall from many places in the room.
 */
#include "dragon/body/dragon_eye.h"
#include "engine/core/scope_exit.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "harness/dragon_probe.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "localization/localization.h"
#include "model/progress/achievements.h"
#include "workshop/first_person.h"

namespace Testing {
namespace {

using namespace Quorvane;

class Punishment : public RoomTest {
protected:
    // Looks the lamp up anew on each call, so it also works after the scene has been rebuilt, as
    // long as the lamp exists.
    static float Lamp() { return FindObject("Work lamp pool")->GetComponent<Light>()->intensity; }
    static float Fill() { return FindComponent<AmbientLight>()->intensity; }
    static bool WallStands() { return FindObject("Left wall") != nullptr; }

    // The count leaves out the miss that this call causes, so 0 brings the first punishment and 2
    // the third. It returns in the middle of the sequence, with the rest still to play.
    void MissTribute(int earlierMisses, std::string_view untilStage) {
        Campaign().missedTributes = earlierMisses;
        RingBell(player);
        WaitForStage(player, untilStage);
    }
};

TEST_F(Punishment, TheFirstMissBringsTheStare) {
    MissTribute(0, "EyeStare");
    // Gives the lids and the pupil time to settle before they are measured.
    harness.Run(2);
    const auto* rig = FindComponent<DorezoDragonEyeVisual>();
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->Look().open, 1);
    EXPECT_NEAR(rig->pupilRoot->LocalScale().x, 0.793f, 0.01f);

    player.WaitUntilFree();
    EXPECT_FALSE(Dragon().eye->Owner().ActiveSelf());
    EXPECT_TRUE(Room().player->Enabled());
}

TEST_F(Punishment, TheSecondBringsTheSlamAndLeavesLampsAndViewAsTheyWere) {
    MissTribute(1, "WallWindup");
    // Taken during the windup, before the blow shakes the view and puts out the lamp.
    const Pose view = Dragon().View().GetPose();
    const float lamp = Lamp();
    const float fill = Fill();
    WaitForStage(player, "WallImpact");
    EXPECT_LT(Lamp(), lamp / 100);
    EXPECT_GT(Angle(Dragon().View().Rotation(), view.rotation), 5);

    player.WaitUntilFree();
    // The lamp may differ by a fifth, so one of 10 may come back anywhere from 8 to 12. The
    // ambient light has to match exactly.
    EXPECT_NEAR(Lamp(), lamp, lamp / 5);
    EXPECT_EQ(Fill(), fill);
    EXPECT_LT(Distance(Dragon().View().Position(), view.position), 0.02f);
    EXPECT_LT(Angle(Dragon().View().Rotation(), view.rotation), 0.5f);
}

TEST_F(Punishment, TheThirdEndsTheRunAndEmptiesTheSlot) {
    MissTribute(2, "FreeSilence");
    // The player can still walk at this stage, and movement stays allowed until the fall.
    player.WalkTo({0.5f, 0, 0});
    WaitForStage(player, "DeadSilence");
    EXPECT_EQ(Lamp(), 0);
    EXPECT_TRUE(Room().FinalJudgementAllowsMovement());

    WaitForStage(player, "Fallen");
    EXPECT_FALSE(WallStands() || Room().FinalJudgementAllowsMovement());
    EXPECT_GT(Dragon().TailDeath().DynamicPieces(), 58);
    // The block checked in the reset test rests at x = -3, so a piece beyond -2 has flown at least
    // one unit into the room.
    const auto inRoom = [](const Transform* piece) {
        return piece->Name() == "Broken masonry" && piece->Position().x > -2;
    };
    // Many blocks share this name. Any one of them leads to the parent that holds them all.
    EXPECT_GT(std::ranges::count_if(FindObject("Broken masonry")->GetTransform().Parent()->Children(), inRoom), 15);
    // The eye lies just above the floor; the reset test expects it above 1.6 again.
    EXPECT_NEAR(Dragon().View().Position().y, 0.24f, 0.02f);

    WaitForStage(player, "Dead");
    harness.Click();
    harness.Run(1);
    EXPECT_TRUE(FindText(RodedLocalization::T("result.died")));
    // The prompt to continue is not up yet, hence the further second before the next click.
    EXPECT_FALSE(FindText(RodedLocalization::T("result.continue")));
    EXPECT_TRUE(RodedAchievements::Has(RodedAchievements::kFirstDeath));
    EXPECT_TRUE(SlotIsEmpty());

    harness.Run(1);
    harness.Click();
    harness.Run(0.5);
    // Starts a new run in the same session, so the broken wall must be rebuilt without a restart.
    player.StartGame();
    EXPECT_EQ(Campaign().missedTributes, 0);
    EXPECT_TRUE(WallStands());
}

TEST_F(Punishment, AResetUndoesTheJudgement) {
    const float fieldOfView = Room().view->fieldOfView;
    MissTribute(2, "Fallen");
    // Held from before the reset, because the block is inactive afterwards and still has to be
    // examined.
    const Handle block = FindObject("Broken masonry");
    Dragon().ResetPresentation();
    EXPECT_TRUE(WallStands());
    EXPECT_FALSE(block->ActiveInHierarchy());
    EXPECT_NEAR(block->GetTransform().Position().x, -3, 0.001f);
    EXPECT_GT(Lamp(), 0);
    EXPECT_GT(Dragon().View().Position().y, 1.6f);
    EXPECT_EQ(Room().view->fieldOfView, fieldOfView);
}

// Giving the pieces to the physics is dear, so only a few fly in each frame: eight at most, and no more once 0.4 ms of
// real time have passed.
TEST_F(Punishment, TheWallFliesApartAFewPiecesAFrame) {
    MissTribute(2, "TailSweep");
    const Transform& debris = FindObject("Third warning / simulated masonry")->GetTransform();
    const auto flying = [&] {
        int count = 0;
        for (const Transform* piece : debris.Children()) {
            const auto* body = piece->Owner().GetComponent<RigidBody>();
            // A piece counts once its body is no longer kinematic, which is when the physics
            // begins to move it.
            count += body && !body->IsKinematic();
        }
        return count;
    };
    const auto releasedInAFrame = [&] {
        const int before = flying();
        harness.Step();
        return flying() - before;
    };
    // Waits for the first release, so that the next frame is one in which the limit on pieces
    // applies.
    player.WaitUntil([&] { return flying() > 0; }, "the first pieces to fly");
    EXPECT_EQ(releasedInAFrame(), 8);

    // Each look at the clock finds that 0.15 ms more have passed.
    double wall = 0;
    // The clock counts in seconds. With one look at the start and one after each piece, the
    // elapsed time reads 0.15, 0.30 and 0.45 ms, so the third piece is the last. The second frame
    // must again reach three, which shows that the allowance starts afresh.
    const auto realClock = Time::SetWallClock([&] { return wall += 0.00015; });
    // The replacement clock refers to a local variable, so it must be taken out before the test
    // returns, even on an early exit.
    const ScopeExit restore([&] { Time::SetWallClock(realClock); });
    EXPECT_EQ(releasedInAFrame(), 3);
    EXPECT_EQ(releasedInAFrame(), 3);
}

// The place names the case, the spot is where the player walks to, and the last point is what he
// faces when the judgement falls.
struct Standing {
    const char* place;
    Vector3 spot;
    Vector3 lookAt;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it, failures would print the raw bytes of the struct.
void PrintTo(const Standing& standing, std::ostream* out) {
    *out << standing.place;
}

// Pressed against each piece of furniture, or into a corner, facing it.
class FallFrom : public Punishment, public testing::WithParamInterface<Standing> {};

TEST_P(FallFrom, AnyPlaceEndsOnTheFloorOutsideTheFurniture) {
    const auto& [place, spot, lookAt] = GetParam();
    MissTribute(2, "FreeSilence");
    // Every walk to the spot thus starts from the middle of the room, wherever the bell left the
    // player.
    player.WalkTo({0, 0, 0});
    player.WalkTo(spot);
    player.LookAt(lookAt);
    WaitForStage(player, "Fallen");
    ASSERT_FALSE(Room().FinalJudgementAllowsMovement());

    const Vector3 eye = Dragon().View().Position();
    const std::string where = fmt::format("({:.2f}, {:.2f}, {:.2f})", eye.x, eye.y, eye.z);
    EXPECT_LT(eye.y, 0.45f) << where;
    // Takes the larger of the two distances, so an eye at x = -2.9 fails even when z is 0.
    EXPECT_LT(std::max(std::abs(eye.x), std::abs(eye.z)), 2.85f) << where;
    std::vector<Collider*> around;
    Physics::OverlapBox({eye, Vector3::Uniform(0.05f)}, around);
    const SceneObject* debris = FindObject("Third warning / simulated masonry");
    for (const Collider* collider : around) {
        const Transform& found = collider->GetTransform();
        // The player's own colliders and loose rubble may touch the eye. Anything else found there
        // means that he fell into furniture or a wall.
        if (!found.IsUnder(&Room().player->GetTransform()) && !found.IsUnder(&debris->GetTransform())) {
            ADD_FAILURE() << "The eye at " << where << " is inside " << found.Name();
        }
    }
}

// Furniture that is added or moved needs its entry here. The place before the vending machine is
// the exception that stands in the open, facing the left wall.
INSTANTIATE_TEST_SUITE_P(Stations, FallFrom,
                         testing::Values(Standing{"furnace", {-2, 0, -2.35f}, {-2, 0.8f, -2.6f}},
                                         Standing{"anvil", {-0.3f, 0, -1.9f}, {-0.3f, 0.8f, -1.9f}},
                                         Standing{"rack", {-2.6f, 0, 1}, {-2.8f, 1.2f, 1}},
                                         Standing{"relic desk", {-2.45f, 0, -0.7f}, {-2.6f, 0.9f, -0.7f}},
                                         Standing{"crates", {-2.5f, 0, 2.45f}, {-2.6f, 0.5f, 2.6f}},
                                         Standing{"window", {0.5f, 0, 3}, {0.5f, 1.6f, 3}},
                                         Standing{"bell", {1.7f, 0, 2.5f}, {1.7f, 1.15f, 2.6f}},
                                         Standing{"vending machine", {2.55f, 0, 0.9f}, {2.7f, 1.3f, 0.9f}},
                                         Standing{"before the vending machine", {1.4f, 0, 0.3f}, {-3, 1.5f, 0}},
                                         Standing{"merchant's spot", {2.85f, 0, -1.4f}, {2.9f, 1.4f, -1.4f}},
                                         Standing{"hatch", {-1.5f, 0, 3.3f}, {-1.5f, 1.3f, 3.3f}},
                                         Standing{"right back corner", {2.85f, 0, 2.85f}, {2.9f, 1, 2.9f}},
                                         Standing{"right front corner", {2.85f, 0, -2.85f}, {2.9f, 1, -2.9f}},
                                         Standing{"left front corner", {-2.85f, 0, -2.85f}, {-2.9f, 1, -2.9f}},
                                         Standing{"left back corner", {-2.85f, 0, 2.85f}, {-2.9f, 1, 2.9f}}),
                         [](const testing::TestParamInfo<Standing>& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "merchant's spot" becomes "merchant_s_spot". The results must
                             // differ from one another, so two places may not differ in
                             // punctuation alone.
                             std::string name = info.param.place;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace Testing
