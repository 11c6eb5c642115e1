#include "dragon/body/dragon_eye.h"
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
    static float Lamp() { return FindObject("Work lamp pool")->GetComponent<Light>()->intensity; }
    static float Fill() { return FindComponent<AmbientLight>()->intensity; }
    static bool WallStands() { return FindObject("Left wall") != nullptr; }

    void MissTribute(int earlierMisses, std::string_view untilStage) {
        Campaign().missedTributes = earlierMisses;
        RingBell(player);
        WaitForStage(player, untilStage);
    }
};

TEST_F(Punishment, TheFirstMissBringsTheStare) {
    MissTribute(0, "EyeStare");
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
    const Pose view = Dragon().View().GetPose();
    const float lamp = Lamp();
    const float fill = Fill();
    WaitForStage(player, "WallImpact");
    EXPECT_LT(Lamp(), lamp / 100);
    EXPECT_GT(Angle(Dragon().View().Rotation(), view.rotation), 5);

    player.WaitUntilFree();
    EXPECT_NEAR(Lamp(), lamp, lamp / 5);
    EXPECT_EQ(Fill(), fill);
    EXPECT_LT(Distance(Dragon().View().Position(), view.position), 0.02f);
    EXPECT_LT(Angle(Dragon().View().Rotation(), view.rotation), 0.5f);
}

TEST_F(Punishment, TheThirdEndsTheRunAndEmptiesTheSlot) {
    MissTribute(2, "FreeSilence");
    player.WalkTo({0.5f, 0, 0});
    WaitForStage(player, "DeadSilence");
    EXPECT_EQ(Lamp(), 0);
    EXPECT_TRUE(Room().FinalJudgementAllowsMovement());

    WaitForStage(player, "Fallen");
    EXPECT_FALSE(WallStands() || Room().FinalJudgementAllowsMovement());
    EXPECT_GT(Dragon().TailDeath().DynamicPieces(), 58);
    const auto inRoom = [](const Transform* piece) {
        return piece->Name() == "Broken masonry" && piece->Position().x > -2;
    };
    EXPECT_GT(std::ranges::count_if(FindObject("Broken masonry")->GetTransform().Parent()->Children(), inRoom), 15);
    EXPECT_NEAR(Dragon().View().Position().y, 0.24f, 0.02f);

    WaitForStage(player, "Dead");
    harness.Click();
    harness.Run(1);
    EXPECT_TRUE(FindText(RodedLocalization::T("result.died")));
    EXPECT_FALSE(FindText(RodedLocalization::T("result.continue")));
    EXPECT_TRUE(RodedAchievements::Has(RodedAchievements::kFirstDeath));
    EXPECT_TRUE(SlotIsEmpty());

    harness.Run(1);
    harness.Click();
    harness.Run(0.5);
    player.StartGame();
    EXPECT_EQ(Campaign().missedTributes, 0);
    EXPECT_TRUE(WallStands());
}

TEST_F(Punishment, AResetUndoesTheJudgement) {
    const float fieldOfView = Room().view->fieldOfView;
    MissTribute(2, "Fallen");
    const Handle block = FindObject("Broken masonry");
    Dragon().ResetPresentation();
    EXPECT_TRUE(WallStands());
    EXPECT_FALSE(block->ActiveInHierarchy());
    EXPECT_NEAR(block->GetTransform().Position().x, -3, 0.001f);
    EXPECT_GT(Lamp(), 0);
    EXPECT_GT(Dragon().View().Position().y, 1.6f);
    EXPECT_EQ(Room().view->fieldOfView, fieldOfView);
}

}  // namespace
}  // namespace Testing
