/*
 * Photographs relics in the workshop, once as the run's own on the desk and once as goods in the
 * shop. Both shots start a game, write the relics in directly and run for one second before the
 * picture.
 */
#include "harness/player.h"
#include "model/rules/economy.h"
#include "shots/shot.h"
#include "workshop/item_slot.h"

namespace Tools {
namespace {

using namespace Quorvane;

const Shot kDesk("relics-desk", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start({.scene = "workshop"});
    Testing::Player player(game);
    player.StartGame();
    RodedCampaign& run = player.Run();
    run.relics = {{"rage", 1},      {"grudge", 1},    {"gear", 1},     {"bellows", 1},
                  {"insurance", 1}, {"royalseal", 1}, {"mourning", 1}, {"thirdeye", 1}};
    run.grudgeTickets = 7;
    // The relics were written straight into the run, so the displays have to be told.
    player.Room().RefreshDisplays();
    const auto& slots = player.Room().deskSlots;
    player.Approach(Lerp(slots.front()->GetTransform().Position(), slots.back()->GetTransform().Position(), 0.5f));
    game.Run(1);
    shoot.Take();
});

const Shot kShop("relics-shop", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start({.scene = "workshop"});
    Testing::Player player(game);
    player.StartGame();
    const auto& slots = player.Room().shopSlots;
    player.Approach(slots[1]->GetTransform().Position());
    // The ids go to slots 0, 1 and 2, and the player stands at the middle one.
    for (std::size_t i = 0; const char* id : {"kingcup", "hearth", "ghostledger"}) {
        slots[i++]->SetRelic(RodedEconomy::Item(id));
    }
    game.Run(1);
    shoot.Take();
});

}  // namespace
}  // namespace Tools
