/*
 * Plays runs from day to day through the fixture's player, and checks the campaign afterwards.
 * Forging the quota is the inner loop; a played day adds the bell's work and checks that the round
 * moved on without a missed tribute. The tests chain such days, or leave the quota unmet, to reach
 * their endings.
 */
#include "harness/dragon_probe.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "localization/localization.h"
#include "model/rules/economy.h"

namespace Testing {
namespace {

using namespace Quorvane;

/// Whole runs, played with nothing but input.
class Playthrough : public RoomTest {
protected:
    using RoomTest::RoomTest;

    /// The smith has luck on their side, but must still forge each day's tribute and carry it to the window.
    void ForgeTheQuota() {
        while (Room().Delivered() < Room().Quota()) {
            const OrnakSword& sword = player.BringToAnvil();
            // Strikes until this sword alone fills the gap: with a quota of 100 and 40 delivered,
            // it must be worth 60. A fever is played out first, even when the worth is enough.
            while (Room().InFever() || sword.value + Room().Delivered() < Room().Quota()) {
                Strike(RodedOutcome::GreatSuccess);
                player.WaitUntilFree();
            }
            player.LeaveAnvil(true);
            player.Use(Station::Window);
        }
    }

    void PlayDay() {
        // Read beforehand, since ending the day changes the round.
        const int day = Campaign().round;
        ForgeTheQuota();
        player.EndDay();
        ASSERT_EQ(Campaign().round, day + 1);
        ASSERT_EQ(Campaign().missedTributes, 0);
    }
};

TEST_F(Playthrough, TheContractIsWonAndPlayGoesOnAfterIt) {
    while (Campaign().round < Campaign().ContractDeadline()) {
        // A failed assertion leaves just the helper. Without this check, a round that never
        // advances would keep the loop going for ever.
        ASSERT_NO_FATAL_FAILURE(PlayDay());
    }
    // The deadline's day is closed by hand, because it leads to the victory and not to the next
    // round that `PlayDay` expects.
    ForgeTheQuota();
    RingBell(player);
    WaitForStage(player, "Victory");
    harness.Run(2);
    ASSERT_TRUE(ChooseText(harness, RodedLocalization::T("ending.continue")));
    harness.Step(2);
    player.WaitUntilFree();

    PlayDay();
    // `PlayDay` adds one round, so 23 on the disk means that round 22 was played after the
    // victory.
    EXPECT_EQ(SavedRun().value().campaign->round, 23);
}

TEST_F(Playthrough, ASmithWhoOffersNothingIsLostAtTheThirdMark) {
    DropRelics();
    player.EndDay();
    player.EndDay();
    EXPECT_EQ(Campaign().missedTributes, 2);
    // The third miss ends the run, so the test waits for the result and not for another day.
    RingBell(player);
    player.WaitUntil([] { return Dragon().ResultVisible(); }, "the end");
    EXPECT_TRUE(Campaign().finished);
    EXPECT_FALSE(Campaign().won);
    EXPECT_TRUE(SlotIsEmpty());
}

TEST_F(Playthrough, TheSmithGoesOnInTheSceneThatWasLoadedWhileTheyWaited) {
    harness.GetWorld().ReloadScene();
    player.GetOnWithTheDay();
    EXPECT_TRUE(Room().GameplayInitialized());
    EXPECT_FALSE(Room().StartScreenActive());
}

class TouchPlaythrough : public Playthrough {
protected:
    // The phone platform is the one difference: the days run through the same helpers as on the
    // desktop.
    TouchPlaythrough() : Playthrough({.platform = Platform::Phone, .screen = {2400, 1080}}) {}
};

TEST_F(TouchPlaythrough, FourDaysArePlayedWithFingers) {
    for (int day = 1; day <= 4; ++day) {
        ASSERT_NO_FATAL_FAILURE(PlayDay());
    }
}

}  // namespace
}  // namespace Testing
