/*
 * Carries a floor sword to the window and sets its value there, after any change of grade, just
 * before use.
 */
#include "harness/dragon_probe.h"

namespace Testing {

using namespace Quorvane;

OrnakSword& OfferTribute(Player& player, bool oversize) {
    OrnakSword& sword = player.PickUpAny();
    if (oversize) {
        sword.grade = 20;
        sword.SyncAppearance();
    }
    player.Approach(Player::Station::Window);
    sword.value = player.Room().Quota();
    player.Use(Player::Station::Window);
    return sword;
}

}  // namespace Testing
