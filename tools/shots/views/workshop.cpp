#include "common/workshop_views.h"
#include "engine/input/screen.h"
#include "harness/player.h"
#include "shots/shot.h"

namespace Tools {
namespace {

// The room without the interface, in the middle of a day: one sword racked, one on the anvil, and the rest on the rug.
const Shot kWorkshop("workshop", [](Shoot& shoot) {
    Testing::Player player(shoot.Start({.scene = "workshop"}));
    player.StartGame();
    player.PickUpAny();
    player.UseRack(1);
    player.BringToAnvil();
    for (const WorkshopView& view : kWorkshopViews) {
        shoot.Save(shoot.Graphics().Photograph(view.Apply(), Screen::Width(), Screen::Height()), view.name);
    }
});

}  // namespace
}  // namespace Tools
