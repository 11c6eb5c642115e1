#include "harness/player.h"
#include "shots/shot.h"
#include "workshop/item_slot.h"

namespace Tools {
namespace {

using namespace Quorvane;
using Station = OrnakRodedInteractable::Kind;

// What the player sees while aiming at the stations with brass faces, which their outlines must stand out from.
const Shot kBrass("aims-brass", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start({.scene = "workshop"});
    Testing::Player player(game);
    player.StartGame();
    player.Approach(Station::Bell);
    game.Run(0.5);
    shoot.Take("bell");
    player.PickUpAny();
    player.Approach(Station::SwordDeposit);
    game.Run(0.5);
    shoot.Take("deposit");
});

// The opening's relics are all gone once one was chosen, yet each slot still says what it held.
const Shot kSold("aims-sold-touch", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start({.scene = "workshop", .platform = Platform::Phone});
    Testing::Player player(game);
    player.StartGame();
    player.Approach(player.Room().shopSlots[1]->GetTransform().Position());
    game.Run(0.5);
    shoot.Take();
});

}  // namespace
}  // namespace Tools
