/*
 * Photographs the dragon's opening, the workshop's displays and payout, and the ghost merchant's
 * visit. Each shot starts its own game. The last two set the round by hand to reach the day they
 * need, and moments whose time is not fixed are awaited through the state of a component.
 */
#include "dragon/displays/tear_calendar.h"
#include "dragon/merchant/ghost_merchant.h"
#include "dragon/opening/opening_tutorial.h"
#include "harness/player.h"
#include "interface/wallet/wallet_hud.h"
#include "shots/shot.h"
#include "workshop/item_slot.h"

namespace Tools {
namespace {

using namespace Quorvane;
using Station = Testing::Player::Station;

const Shot kOpening("opening", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start({.scene = "workshop"});
    Testing::Player player(game);
    player.WaitForTitle();
    player.StrikeTitle();
    game.Run(0.35);
    shoot.Take("waking");
    player.WaitUntil([] { return FindComponent<RodedOpeningTutorial>()->dialogue.Ready(); }, "the dragon's line");
    shoot.Take("line");
    player.SkipToStarterChoice();
    player.LookAt(player.Room().shopSlots[1]->GetTransform().Position());
    shoot.Take("choice");
});

const Shot kDisplays("displays", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start({.scene = "workshop"});
    Testing::Player player(game);
    player.StartGame();
    player.Run().round = 7;
    player.Run().missedTributes = 1;
    game.Run(1);
    shoot.Take("wall");
    player.PickUpAny().value = 2400;
    player.Use(Station::Window);
    game.Run(1);
    player.Approach(Station::Bell);
    shoot.Take("bell");

    // The payout is photographed on round 1 and the calendars on round 7, so the round is set
    // again before each.
    player.Run().round = 1;
    player.Interact();
    // Waiting for more than two beats catches the payout under way, not at its start.
    player.WaitUntil([] { return FindComponent<RodedWalletHUD>()->CreditBeats() > 2; }, "the payout");
    shoot.Take("payout");
    player.WaitUntilFree();
    player.Run().round = 7;
    player.Approach(FindComponent<RodedTearCalendar>()->GetTransform().Position());
    shoot.Take("calendars");
    // The round goes from 7 to 8, and the picture follows 0.9 s later to show the tearing.
    ++player.Run().round;
    game.Run(0.9);
    shoot.Take("tear");
});

const Shot kMerchant("merchant", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start({.scene = "workshop"});
    Testing::Player player(game);
    player.StartGame();
    RodedGhostMerchant& merchant = *FindComponent<RodedGhostMerchant>();
    player.Run().round = 2;
    player.Approach(Station::Bell);
    player.Interact();
    player.WaitUntil([&] { return merchant.Stage() == "PassingThroughWall"; }, "the merchant");
    // The delay counts from the start of this stage, so the time taken since the bell does not
    // shift the picture.
    game.Run(1.35);
    shoot.Take("wall");
    player.WaitUntil([&] { return merchant.Ready(); }, "his goods");
    // The merchant being ready does not mean that the player is, so both are awaited before the
    // walk.
    player.WaitUntilFree();
    player.WalkTo({0.3f, 0, -1.2f});
    player.LookAt(merchant.Focus() + kUp * 0.22f);
    shoot.Take("trading");
    player.LookAt(merchant.Items()[2]->GetTransform().Position());
    shoot.Take("goods");
    merchant.Depart();
    game.Run(0.6);
    shoot.Take("fading");
});

}  // namespace
}  // namespace Tools
