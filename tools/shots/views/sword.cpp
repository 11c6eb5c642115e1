/*
 * Photographs a sword in the workshop as it is carried, worked, evolved, struck, awakened and
 * kept. Each shot starts its own game through StartGame, then drives the player between stations
 * or writes the sword's fields directly. The time run between a change and its picture decides
 * which moment of an animation is seen. Where a blow is struck, RigNextBlow fixes its outcome
 * first, so that chance cannot alter the picture.
 */
#include "engine/core/time.h"
#include "harness/player.h"
#include "model/rules/fever.h"
#include "shots/shot.h"
#include "sword/form/sword_evolution.h"
#include "sword/form/sword_metamorphosis.h"

namespace Tools {
namespace {

using Quorvane::OrnakSword;
using Quorvane::RodedOutcome;
using Station = Testing::Player::Station;

Testing::GameHarness& StartGame(Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start({.scene = "workshop"});
    Testing::Player(game).StartGame();
    return game;
}

// One sword on its way from the floor to the anvil.
const Shot kSwordCarried("sword-carried", [](Shoot& shoot) {
    Testing::GameHarness& game = StartGame(shoot);
    Testing::Player player(game);
    player.Approach(player.FloorSword()->GetTransform().Position());
    shoot.Take("floor");
    player.PickUpAny();
    player.Approach(Station::Furnace);
    shoot.Take("hand");
    player.Interact();
    // The picture falls 0.7 s into the interaction, and WaitUntilFree then waits out whatever
    // remains of it.
    game.Run(0.7);
    shoot.Take("furnace");
    player.WaitUntilFree();
    player.Approach(Station::Anvil);
    shoot.Take("hot");
    player.Use(Station::Anvil);
    game.Run(1);
    shoot.Take("anvil");
    Testing::RigNextBlow(player.Room(), RodedOutcome::Hold);
    player.BeginStrike();
    shoot.Take("blow");
});

// What it may go through on the anvil.
const Shot kSwordWorked("sword-worked", [](Shoot& shoot) {
    Testing::GameHarness& game = StartGame(shoot);
    Testing::Player player(game);
    OrnakSword& sword = player.BringToAnvil();
    game.Run(1);
    sword.grade = 2;
    for (const char* moment : {"dissolving", "forming", "cooling", "second-form"}) {
        // The pictures fall at 1, 2, 3 and 4 parts in 3.6 of the duration, about 28, 56, 83 and
        // 111 percent, so the last one comes after the change is over.
        game.Run(Quorvane::RodedSwordMetamorphosis::Duration / 3.6);
        shoot.Take(moment);
    }
    sword.grade = 4;
    sword.effects.wardArmed = true;
    game.Run(1);
    shoot.Take("warded");
    // The grade drops from 4 to 3 and only 0.1 s is run, so the picture catches the first moments
    // of the damage.
    sword.grade = 3;
    game.Run(0.1);
    shoot.Take("damaged");
    sword.effects.feverStarted = Time::Now();
    sword.effects.feverUntil = Time::Now() + Quorvane::RodedReworkRules::FeverDuration;
    game.Run(1);
    shoot.Take("fever");
});

// The first and the last form of some lines, on the anvil.
const Shot kSwordEvolved("sword-evolved", [](Shoot& shoot) {
    Testing::GameHarness& game = StartGame(shoot);
    OrnakSword& sword = Testing::Player(game).BringToAnvil();
    for (const int grade : {10, 20}) {
        for (const int parent : {0, 1, 2}) {
            sword.grade = grade;
            sword.visualParent = parent;
            // The branch is 0 for parent 0 and 1 for the others, so the pairs shown are (0, 0),
            // (1, 1) and (2, 1), first at grade 10 and then at grade 20.
            sword.visualBranch = parent > 0;
            sword.SetGlow(0);
            game.Run(2.5);
            shoot.Take(std::to_string(sword.Evolution().AppearanceId()));
        }
    }
});

// The grandest form of each line under the hammer, at the instant of impact, as the player sees it.
const Shot kSwordStruck("sword-struck", [](Shoot& shoot) {
    Testing::GameHarness& game = StartGame(shoot);
    Testing::Player player(game);
    OrnakSword& sword = player.BringToAnvil();
    struct Line {
        int parent;
        int branch;
        bool worldTree;
        bool seafood;
        bool funerary;
    };
    // Flags left out of the braces are false: Line{0, 0, true} sets worldTree alone, and the last
    // two entries set only seafood and only funerary.
    for (const Line line : {Line{0, 0}, Line{0, 1}, Line{1, 0}, Line{1, 1}, Line{2, 0}, Line{2, 1}, Line{0, 0, true},
                            Line{0, 0, false, true}, Line{0, 0, false, false, true}}) {
        sword.grade = sword.highestVisualGrade = 20;
        sword.visualParent = line.parent;
        sword.visualBranch = line.branch;
        // All three flags are written on every pass, because the same sword is used again and a
        // flag from the line before would otherwise carry over.
        sword.worldTree = line.worldTree;
        sword.seafood = line.seafood;
        sword.funerary = line.funerary;
        sword.SetGlow(0);
        game.Run(2.5);
        Testing::RigNextBlow(player.Room(), RodedOutcome::Hold);
        // The blow is only begun here, so the picture shows it under way. WaitUntilFree lets it
        // finish before the next pass changes the sword.
        player.BeginStrike();
        shoot.Take(std::to_string(sword.Evolution().AppearanceId()));
        player.WaitUntilFree();
    }
});

// The lines with rigs of their own, at rest and as a blow awakens them.
const Shot kSwordAwakened("sword-awakened", [](Shoot& shoot) {
    Testing::GameHarness& game = StartGame(shoot);
    OrnakSword& sword = Testing::Player(game).BringToAnvil();
    sword.visualParent = 2;
    sword.visualBranch = 0;
    for (const std::string line : {"greenwood", "dawn", "thunder"}) {
        sword.grade = 20;
        // Greenwood sets neither flag, so parent 2 and branch 0 alone choose its form.
        sword.worldTree = line == "dawn";
        sword.funerary = line == "thunder";
        sword.SetGlow(0);
        game.Run(3);
        shoot.Take(line);
        // The rig is awakened directly, with no blow struck, and the burst is photographed 0.3 s
        // later.
        sword.ShownModel()->GetComponent<Quorvane::FormRig>()->Awaken();
        game.Run(0.3);
        shoot.Take(line + "-burst");
    }
});

// Where it may end: on the rack, on the tribute rest, or as scrap.
const Shot kSwordKept("sword-kept", [](Shoot& shoot) {
    Testing::GameHarness& game = StartGame(shoot);
    Testing::Player player(game);
    player.PickUpAny().grade = 4;
    game.Run(1);
    shoot.Take("hand");
    player.UseRack(1);
    shoot.Take("rack");
    player.PickUpAny().grade = 2;
    player.Use(Station::Window);
    shoot.Take("rest");

    // Only this relic leaves a broken sword any worth.
    player.Run().relics[0] = {"shard", 1};
    OrnakSword& doomed = player.BringToAnvil();
    doomed.noviceReachedFive = doomed.noviceRewindUsed = true;
    Testing::RigNextBlow(player.Room(), RodedOutcome::Destruction);
    player.Strike();
    player.LeaveAnvil(false);
    // The sword is still asked for its position after its destruction, since that is where the
    // scrap lies.
    player.Approach(doomed.GetTransform().Position());
    shoot.Take("scrap");
});

}  // namespace
}  // namespace Tools
