/*
 * Plays stretches of a day through the player, who carries swords between the furnace, anvil,
 * rack, window and deposit, and reads the results from the room's sums and captions. Without
 * relics a fresh sword is worth 320, and 480 after one success, and the expected sums are built
 * from these two. Relics can change a sword's value, so tests that count on these numbers first
 * drop them or discard the one in play.
 */
#include "engine/text/world_text.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "localization/localization.h"
#include "model/rules/deck.h"
#include "workshop/first_person.h"
#include "workshop/item_slot.h"
#include "workshop/weapon_rack_slot.h"

namespace Testing {
namespace {

using namespace Quorvane;
using RodedLocalization::T;
using testing::HasSubstr;
using Place = OrnakSword::Place;
using DayTest = RoomTest;

TEST_F(DayTest, ASwordIsHeatedStruckRackedAndOfferedAndAnotherIsFedToTheMachine) {
    DropRelics();
    ASSERT_EQ(Room().Swords().size(), 3u);
    const OrnakSword& sword = player.PickUpAny();
    // The sword has not been heated, so the anvil turns it away with a message and it stays in the
    // hand. The furnace has to come first.
    player.Use(Station::Anvil);
    EXPECT_EQ(sword.place, Place::Held);
    EXPECT_TRUE(FindText(T("ui.1bcc1dde0e")));

    player.Use(Station::Furnace);
    player.Use(Station::Anvil);
    // This key does not start a blow at the anvil.
    harness.Press(Key::Space);
    EXPECT_FALSE(Room().Busy());
    Strike(RodedOutcome::Success);
    EXPECT_EQ(sword.value, 480);
    player.LeaveAnvil(true);

    player.UseRack(1);
    EXPECT_THAT(Room().rackSlots[1]->caption->text, HasSubstr("+1 · 480"));
    // The same call racks a held sword and, with empty hands, takes it back, which must also clear
    // the caption.
    player.UseRack(1);
    EXPECT_EQ(Room().rackSlots[1]->caption->text, "");
    player.Use(Station::Window);
    EXPECT_EQ(Room().Delivered(), 480);

    const int credits = Campaign().swordCredits;
    player.PickUpAny();
    player.Use(Station::SwordDeposit);
    EXPECT_EQ(Campaign().swordCredits, credits + 1);
    // The sword at the window still counts as one of the room's swords: three less the one fed to
    // the machine leaves two.
    EXPECT_EQ(Room().Swords().size(), 2u);
}

TEST_F(DayTest, AnOfferedSwordCanBeTakenBack) {
    DropRelics();
    player.PickUpAny();
    player.Use(Station::Window);
    OrnakSword& second = player.PickUpAny();
    player.Use(Station::Window);
    // The sum covers what lies at the window now, 320 + 320. Taking one sword back must lower it
    // to 320 at once.
    EXPECT_EQ(Room().Delivered(), 640);
    player.PickUp(second);
    EXPECT_EQ(Room().Delivered(), 320);
}

TEST_F(DayTest, TheBellBringsADayWhoseShopChangesTheOdds) {
    DropRelics();
    const Handle kept = &player.PickUpAny();
    player.UseRack(0);
    // A handle turns false when its sword is destroyed at the end of the day. A reference could
    // not be asked about that afterwards.
    const Handle offered = &player.BringToAnvil();
    // Stopping below the quota would count as a missed tribute, which is checked to be 0 below.
    while (offered->value < Room().Quota()) {
        Strike(RodedOutcome::Success);
    }
    // Read now, because the sword is gone once the day has ended.
    const double tribute = offered->value;
    player.LeaveAnvil(true);
    player.Use(Station::Window);
    player.EndDay();

    EXPECT_EQ(Campaign().round, 2);
    EXPECT_EQ(Campaign().missedTributes, 0);
    EXPECT_EQ(Campaign().wallet, tribute);
    EXPECT_FALSE(offered);
    EXPECT_EQ(Room().rackSlots[0]->sword, kept);
    EXPECT_EQ(Room().Swords().size(), 5u);

    // The offer is set by hand so that the test does not hang on what the shop drew. Without
    // credits the purchase must fail and say why.
    Campaign().offers[0].id = "seal";
    Campaign().swordCredits = 0;
    const RodedChances before = RodedEconomy::Chances(nullptr, Campaign(), false);
    player.Buy(0);
    EXPECT_FALSE(Campaign().Owns("seal"));
    EXPECT_NE(Room().Notice(), "");

    Campaign().swordCredits = 9;
    // The player still stands before the offer, so a plain interaction repeats the purchase. The
    // item then leaves the shop slot for the desk slot.
    player.Interact();
    EXPECT_TRUE(Room().deskSlots[0]->ItemVisual());
    EXPECT_FALSE(Room().shopSlots[0]->ItemVisual());
    player.BringToAnvil();
    EXPECT_NE(player.Strike().chances, before);
}

TEST_F(DayTest, ARackedSwordsCaptionFollowsItsValueWhenARelicIsDiscarded) {
    Campaign().relics[0] = {"coal", 1};
    const OrnakSword& sword = player.PickUpAny();
    player.UseRack(0);
    // Without this, a relic that had no effect on the value would let the caption check below pass
    // for nothing.
    ASSERT_NE(sword.value, 320);

    player.Approach(Room().deskSlots[0]->GetTransform().Position() + kUp * 0.1f);
    harness.Press(Key::X);
    EXPECT_FALSE(Campaign().Owns("coal"));
    EXPECT_THAT(Room().rackSlots[0]->caption->text, HasSubstr("+0 · 320"));
}

TEST_F(DayTest, ASwordDroppedAgainstAWallCanBePickedUpAgain) {
    OrnakSword& sword = player.PickUpAny();
    player.WalkTo({1, 0, -1.4f});
    player.LookAt({9, 1.7f, -1.4f});
    // Two seconds of walking press the player against the wall, so that the sword is let go with
    // no free space ahead.
    harness.Hold(Key::W);
    harness.Run(2);
    harness.Release(Key::W);
    player.Drop();
    harness.Run(3);
    EXPECT_EQ(sword.place, Place::Floor);
    EXPECT_EQ(&player.PickUp(sword), &sword);
}

TEST_F(DayTest, AFailureInsideALockedActionLeadsToTheRecoveryPageAndKeepsTheSave) {
    problemsExpected = true;
    player.BringToAnvil();
    // The exception is thrown in the middle of the blow, while the room is locked by the action.
    const Subscription saboteur =
        Room().StrikeResolved.Subscribe([](const RodedStrikeResult&) { throw std::logic_error("broken"); });
    harness.Click();
    harness.Run(20);
    EXPECT_TRUE(Room().StartRecoveryRequired());
    EXPECT_THAT(harness.Problems(), testing::ElementsAre(HasSubstr("std::logic_error; saved run retained.")));

    ASSERT_TRUE(ChooseText(harness, T("startup.retry")));
    player.StartGame();
    // The retry loads the run as it was saved before the blow: the sword is on the anvil again and
    // the failed strike is not counted.
    EXPECT_EQ(Room().OnAnvil()->strikes, 0);
}

}  // namespace
}  // namespace Testing
