#include "engine/core/random.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "localization/localization.h"
#include "model/rules/draw.h"
#include "support/failing_files.h"
#include "workshop/play_gates.h"

namespace Testing {
namespace {

using namespace Quorvane;
using RodedLocalization::T;
using AnvilTest = RoomTest;

// Winds the generator on to a success whose following draw is low enough for the seal.
void RigTwin(Workshop& room) {
    for (;; Random::Shared().Bits()) {
        RigNextBlow(room, RodedOutcome::Success);
        const auto before = Random::Shared().State();
        Random::Shared().Integer(0, kTicketCount);
        const bool twinned = SharedDraw() < 0.01;
        Random::Shared().SetState(before);
        if (twinned) {
            return;
        }
    }
}

TEST_F(AnvilTest, AConsumableIsChosenByKeyAndUsedOnceAndEndsTheChanceToRewind) {
    DropRelics();
    for (const char* id : {"ward", "rewind", "chalk"}) {
        Campaign().AddUses(id, 2);
    }
    const OrnakSword& sword = player.BringToAnvil();
    Strike(RodedOutcome::Success);

    harness.Press(Key::Digit3);
    harness.Press(Key::Q);
    EXPECT_TRUE(sword.effects.chalkArmed);
    harness.Press(Key::Q);
    EXPECT_NE(Room().Notice(), "");
    EXPECT_EQ(Campaign().Uses("chalk"), 1);

    harness.Press(Key::R);
    EXPECT_FALSE(Room().Busy());
    EXPECT_EQ(Campaign().Uses("rewind"), 2);

    harness.Press(Key::RightBracket);
    harness.Press(Key::Q);
    EXPECT_TRUE(sword.effects.wardArmed);
}

TEST_F(AnvilTest, ATwinLandsWithinReachAndGoesWithTheBlowThatMadeIt) {
    DropRelics();
    Campaign().relics.front() = {"twinseal", 1};
    Campaign().AddUses("rewind", 1);
    const OrnakSword& source = player.BringToAnvil();
    const auto strikeTwin = [&] {
        RigTwin(Room());
        player.Strike();
    };
    strikeTwin();
    ASSERT_EQ(Room().Swords().size(), 4u);
    harness.Press(Key::R);
    player.WaitUntilFree();
    EXPECT_EQ(Room().Swords().size(), 3u);

    harness.Run(0.5);
    strikeTwin();
    player.LeaveAnvil(false);
    harness.Run(2);
    const OrnakSword& twin = player.PickUp(*Room().Swords().back());
    EXPECT_EQ(std::tie(twin.grade, twin.value), std::tie(source.grade, source.value));
    EXPECT_EQ(twin.serial, 4);
}

TEST_F(AnvilTest, AnOfferWaitsForItsSaveAndSaysSo) {
    problemsExpected = true;
    DropRelics();
    for (const OrnakSword& sword = player.BringToAnvil(); sword.grade < 5;) {
        Strike(RodedOutcome::Success);
    }
    {
        RigNextBlow(Room(), RodedOutcome::Destruction);
        const FullDisk disk;
        player.BeginStrike();
        harness.Run(5);
        EXPECT_TRUE(FindText(T("starter.save_retry")));
        EXPECT_FALSE(PlayGates::RewardDialogOpen());
    }
    harness.Run(1.5);
    EXPECT_TRUE(PlayGates::RewardDialogOpen());
    EXPECT_EQ(Room().Notice(), "");
}

}  // namespace
}  // namespace Testing
