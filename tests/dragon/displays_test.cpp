/*
 * Checks that the displays in the room follow the campaign: the tribute meter, the wallet, both
 * calendars and the warning marks. The first test plays a paid day through the window and the
 * bell. The others write the campaign's fields directly and run frames until the displays have
 * caught up, with some waits timed to catch a change halfway.
 */
#include "dragon/displays/dragon_warning_marks.h"
#include "dragon/displays/round_calendar.h"
#include "dragon/displays/tear_calendar.h"
#include "dragon/displays/tribute_meter.h"
#include "engine/text/world_text.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "interface/wallet/wallet_hud.h"
#include "localization/localization.h"
#include "model/rules/enhancement_balance.h"

namespace Testing {
namespace {

using namespace Quorvane;
using RodedLocalization::F;
using RodedLocalization::T;
using DisplaysTest = RoomTest;

template <class Display>
Display& The() {
    return *Handle(FindComponent<Display>());
}

TEST_F(DisplaysTest, APaidDayLightsTheMeterCountsIntoTheWalletAndTearsThePage) {
    DropRelics();
    player.PickUpAny().value = 5000;
    player.Use(Station::Window);
    harness.Run(0.5);
    EXPECT_TRUE(The<RodedTributeMeter>().Ready());
    EXPECT_EQ(The<RodedTributeMeter>().currentText->text, RodedEnhancementBalance::Money(Room().Delivered()));

    const RodedWalletHUD& wallet = The<RodedWalletHUD>();
    player.Approach(Station::Bell);
    EXPECT_TRUE(FindText(F("contract.remaining", 1, 21)));
    player.Interact();
    // Stops the payout after a few beats, while part of the sum is still to be counted.
    player.WaitUntil([&] { return wallet.CreditBeats() > 2; }, "the payout");
    // The wallet and the pending tribute are added, so the sum does not depend on how much has
    // already moved from one to the other.
    const double total = Campaign().wallet + Campaign().pendingTribute;
    EXPECT_GT(wallet.Remaining(), 0);
    EXPECT_EQ(wallet.Displayed() + wallet.Remaining(), total);

    const RodedTearCalendar& calendar = The<RodedTearCalendar>();
    player.WaitUntil([&] { return calendar.IsTearing(); }, "the page to tear");
    EXPECT_EQ(wallet.Displayed(), total);
    EXPECT_EQ(wallet.Stage(), "Complete");
    // While the page tears, the front still shows the old day and the page behind it already has
    // the new one.
    EXPECT_EQ(calendar.front.day->text, "1");
    EXPECT_EQ(calendar.back.day->text, "2");
    harness.Run(2.5);
    EXPECT_EQ(calendar.front.day->text, "2");
    EXPECT_EQ(calendar.front.merchant->text, T("calendar.merchant_tomorrow"));
    // Day 2 of a contract that ends on day 21 leaves 19.
    EXPECT_EQ(calendar.front.remaining->text, F("calendar.remaining_days", 19));

    // A page at rest must not be written again every frame, so the count has to stand still for a
    // second.
    const int written = calendar.PageRefreshCount();
    harness.Run(1);
    EXPECT_EQ(calendar.PageRefreshCount(), written);
}

TEST_F(DisplaysTest, APayoutStopsWhenItsRunIsReplaced) {
    RodedWalletHUD& wallet = The<RodedWalletHUD>();
    Campaign().settled = true;
    Campaign().pendingTribute = 1000;
    Room().StartRoutine(wallet.PaySettlement(0));
    harness.Run(0.6);
    // The run is replaced while the payout routine is still going. The routine must neither bring
    // the old 1000 into the new wallet nor start to pay out the new 70.
    Campaign() = RodedCampaign();
    Campaign().pendingTribute = 70;
    harness.Run(1);
    EXPECT_EQ(Campaign().wallet, 0);
    EXPECT_EQ(wallet.Displayed(), 0);
    EXPECT_EQ(wallet.Stage(), "Idle");
}

TEST_F(DisplaysTest, TheCalendarsFollowAJumpWithoutTearing) {
    const auto& month = *FindObject("Month calendar")->GetComponent<RodedRoundCalendar>();
    Campaign().round = 5;
    harness.Step();
    EXPECT_EQ(The<RodedTearCalendar>().front.day->text, "5");
    EXPECT_EQ(The<RodedTearCalendar>().TearCount(), 0);
    EXPECT_EQ(month.dates[0]->text, "START");
    EXPECT_EQ(month.dates[20]->text, "CLEAR");
    for (int day = 1; day <= 31; ++day) {
        // On day 5 the crosses are on days 2 to 4; day 1, which reads START, gets none.
        EXPECT_EQ(month.crosses[day - 1]->ActiveSelf(), day > 1 && day < 5) << day;
        // The merchant's marks are on every third day, 3, 6, 9 and so on, except day 21, which
        // reads CLEAR.
        EXPECT_EQ(month.merchantMarks[day - 1]->ActiveSelf(), day % 3 == 0 && day != 21) << day;
    }

    // Day 63 lies in a month with no 29th cell. In endless play its first date is a plain 1, and
    // the days survived are the round less one, 62.
    Campaign().round = 63;
    Campaign().endless = true;
    harness.Step();
    EXPECT_EQ(month.monthLabel->text, T("calendar.month.2"));
    EXPECT_EQ(month.dates[0]->text, "1");
    EXPECT_FALSE(month.cells[28]->ActiveSelf());
    EXPECT_EQ(The<RodedTearCalendar>().front.remaining->text, F("calendar.survived_days", 62));
}

TEST_F(DisplaysTest, APardonUncrossesTheLastMark) {
    const auto cross = [](int mark) {
        return The<RodedDragonWarningMarks>().faces[mark]->Properties().GetFloat("_Cross");
    };
    Campaign().missedTributes = 2;
    // The first wait lets both crosses be drawn in full. The second ends with the withdrawn one
    // about half gone, while the first mark stays crossed.
    harness.Run(0.7);
    Campaign().missedTributes = 1;
    harness.Run(0.325);
    EXPECT_EQ(cross(0), 1);
    EXPECT_NEAR(cross(1), 0.5f, 0.05f);
    EXPECT_EQ(cross(2), 0);
}

}  // namespace
}  // namespace Testing
