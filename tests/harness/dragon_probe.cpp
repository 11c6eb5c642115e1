#include "harness/dragon_probe.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "sword/body/weapon_geometry.h"

namespace Testing {

using namespace Quorvane;

OrnakSword& OfferTribute(Player& player, bool oversize) {
    OrnakSword& sword = player.PickUpAny();
    sword.value = player.Room().Quota();
    if (oversize) {
        Transform* body = RodedWeaponGeometry::Body(sword.ShownModel()->GetTransform());
        Transform& lump = CreatePrimitive(Primitive::Sphere, body).GetTransform();
        lump.SetLocalPosition({0, 0.8f, 0});
        lump.SetLocalScale({0.5f, 0.8f, 1});
    }
    player.Use(Player::Station::Window);
    return sword;
}

}  // namespace Testing
