/*
 * Takes pictures of how the game answers a blow: each outcome, a fever from start to end, and
 * receipts and notice cards on three kinds of screen. Every shot begins with StartForging, which
 * hands back a game with a sword on the anvil. Each function makes a Player of its own for that
 * game, since what they act on lies in the game itself.
 */
#include "harness/player.h"
#include "model/progress/achievements.h"
#include "shots/shot.h"
#include "visuals/notices/unlock_presentation.h"

namespace Tools {
namespace {

using namespace Quorvane;

// The second day, which has none of the first one's mercies, with a sword on the anvil.
Testing::GameHarness& StartForging(Shoot& shoot, Testing::HarnessOptions options = {}) {
    // Set whatever the caller passed; the platform and the screen size stay as given.
    options.scene = "workshop";
    Testing::GameHarness& game = shoot.Start(options);
    Testing::Player player(game);
    player.StartGame();
    player.Run().round = 2;
    player.BringToAnvil();
    game.Run(1);
    return game;
}

void ShootReceiptsAndCards(Shoot& shoot, Testing::GameHarness& game) {
    Testing::Player player(game);
    // Fills the first three places and leaves the others as they are.
    std::ranges::copy(std::array<RodedRelic, 3>{{{"coin", 1}, {"mold", 1}, {"nail", 1}}}, player.Run().relics.begin());
    Testing::RigNextBlow(player.Room(), RodedOutcome::GreatSuccess);
    player.BeginStrike();
    game.Run(0.3);
    shoot.Take("receipts");
    game.Run(1);
    shoot.Take("discovery");
    game.Run(2);
    // The unlock and the bonus are raised at the same moment but shown in turn, the unlock a
    // second later and the bonus five seconds after that.
    RodedAchievements::Earn(RodedAchievements::kClear, true);
    FindComponent<RodedUnlockPresentation>()->Bonus("royalchange", "notice.quota_credit", "1,200");
    game.Run(1);
    shoot.Take("unlock");
    game.Run(5);
    shoot.Take("bonus");
}

const Shot kOutcomes("outcome", [](Shoot& shoot) {
    Testing::GameHarness& game = StartForging(shoot);
    Testing::Player player(game);
    // Destruction has to be last, as it takes away the sword that the other blows need.
    const std::pair<RodedOutcome, const char*> blows[] = {{RodedOutcome::Success, "success"},
                                                          {RodedOutcome::Hold, "hold"},
                                                          {RodedOutcome::Damage, "damage"},
                                                          {RodedOutcome::GreatSuccess, "great"},
                                                          {RodedOutcome::Destruction, "break"}};
    for (const auto& [outcome, name] : blows) {
        Testing::RigNextBlow(player.Room(), outcome);
        player.BeginStrike();
        game.Run(0.07);
        shoot.Take(name);
        // Lets the effects of this blow pass, so they do not show in the next picture.
        game.Run(4);
    }
});

const Shot kFever("fever", [](Shoot& shoot) {
    Testing::GameHarness& game = StartForging(shoot);
    Testing::Player player(game);
    // Relies on the sword that StartForging left on the anvil, as the result is used without a
    // check.
    player.Room().OnAnvil()->effects.charge = RodedSwordEffects::kFullCharge;
    player.BeginStrike();
    game.Run(0.15);
    shoot.Take("start");
    // With the blow that started the fever these make five. Each waits until the player is free,
    // but the last is not waited for, so the picture catches it 0.12 seconds in.
    for (int blow = 0; blow < 4; ++blow) {
        player.WaitUntilFree();
        player.BeginStrike();
    }
    game.Run(0.12);
    shoot.Take("height");
    game.Run(6);
    shoot.Take("after");
});

const Shot kNotices("notices", [](Shoot& shoot) { ShootReceiptsAndCards(shoot, StartForging(shoot)); });
// The smallest window that the game opens in, where the cards lie closest to the board.
const Shot kSmallNotices("notices-960", [](Shoot& shoot) {
    ShootReceiptsAndCards(shoot, StartForging(shoot, {.screen = {960, 540}}));
});
const Shot kTouchNotices("notices-touch", [](Shoot& shoot) {
    ShootReceiptsAndCards(shoot, StartForging(shoot, {.platform = Platform::Phone, .screen = {2400, 1080}}));
});

}  // namespace
}  // namespace Tools
