/*
 * Takes pictures of the board: the title before and after a blow, and one sword struck through
 * each outcome in turn. The outcomes are rigged, so the run does not hang on luck, and all of it
 * is played in one game, where each blow builds on the ones before.
 */
#include "harness/player.h"
#include "shots/shot.h"

namespace Tools {
namespace {

using Quorvane::OrnakSword;
using Quorvane::RodedOutcome;

const Shot kBoardTitle("board-title", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start({.scene = "workshop"});
    Testing::Player player(game);
    player.WaitForTitle();
    shoot.Take();
    player.BeginStrike();
    game.Run(0.5);
    shoot.Take("struck");
});

// One sword through every outcome and a fever, and the board without it.
const Shot kBoardRun("board-run", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start({.scene = "workshop"});
    Testing::Player player(game);
    player.StartGame();
    player.Run().relics[0] = {"nail", 1};
    player.Run().relics[1] = {"mallet", 1};
    player.Run().relics[2] = {"seal", 1};
    OrnakSword& sword = player.BringToAnvil();
    game.Run(1);
    shoot.Take("fresh");
    // Rigging comes first, as it settles the blow that follows it.
    const auto strike = [&](RodedOutcome outcome, std::string_view moment) {
        Testing::RigNextBlow(player.Room(), outcome);
        player.Strike();
        game.Run(0.4);
        shoot.Take(moment);
    };
    strike(RodedOutcome::GreatSuccess, "great-success");
    strike(RodedOutcome::Success, "success");
    strike(RodedOutcome::Hold, "hold");
    strike(RodedOutcome::Damage, "damage");
    // Filled right before the blow, so that this one sets off the fever.
    sword.effects.charge = Quorvane::RodedSwordEffects::kFullCharge;
    strike(RodedOutcome::Success, "fever");
    game.Run(5);

    // The rewind counts as spent before the sword is broken, so that the board is empty
    // afterwards.
    sword.noviceReachedFive = sword.noviceRewindUsed = true;
    Testing::RigNextBlow(player.Room(), RodedOutcome::Destruction);
    player.BeginStrike();
    game.Run(0.15);
    shoot.Take("break");
    game.Run(2);
    shoot.Take("empty");
});

}  // namespace
}  // namespace Tools
