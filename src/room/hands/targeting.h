#pragma once

#include "engine/core/math/shapes.h"
#include "engine/physics/queries.h"
#include "engine/scene/transform.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakItemSlot;
class OrnakRodedInteractable;
class OrnakRodedRoom;
class OrnakSword;
class OrnakWeaponRackSlot;
struct RodedItemDefinition;
class RodedMerchantItem;

/// What the player is looking at, and what the interact action does with it. A targeted sword excludes all else.
class Targeting {
public:
    /// How far off a station, a slot or one of the merchant's goods may be, and how far a sword.
    static constexpr float Reach = 2.05f;
    static constexpr float SwordPickupReach = 3;

    explicit Targeting(OrnakRodedRoom& room) : room(room) {}

    /// Looks through the centre of the view.
    void Update();
    void Clear() { target = {}; }

    OrnakSword* Sword() const;
    OrnakRodedInteractable* Station() const;
    OrnakWeaponRackSlot* RackSlot() const;
    OrnakItemSlot* ShopSlot() const;
    OrnakItemSlot* DeskSlot() const;
    RodedMerchantItem* MerchantItem() const;

    /// The targeted sword, or the one in the targeted rack slot.
    OrnakSword* SwordInView() const;

    /// The relic on show in the targeted slot, if any.
    const RodedItemDefinition* RelicInView() const;

    /// What to outline: the target, if using it now would do something.
    Transform* OutlineTarget() const;

    /// The target's bit in the run's record of things tried on the first day; 0 for what cannot be used.
    int FocusedInteractionBit() const;

    /// Says whether an action started.
    bool ActivateFocusedInteraction();

private:
    struct Target {
        Handle<OrnakSword> sword;
        Handle<OrnakRodedInteractable> station;
        Handle<OrnakWeaponRackSlot> rack;
        Handle<OrnakItemSlot> item;
        Handle<RodedMerchantItem> merchant;

        bool HasFixture() const;
    };

    void RefreshInteractionTarget(const Ray& ray);
    std::optional<RayHit> NearestFixture(const Ray& ray);
    OrnakSword* FindDirectSword(const Ray& ray, float maxDepth) const;
    OrnakSword* FindPickupSword(const Ray& ray, float maxDepth);
    std::optional<float> BetterPickupScore(const OrnakSword& sword, Handle<Collider> collider, const Ray& ray,
                                           float maxDepth, float toBeat);
    bool PickupPointVisible(Vector3 origin, Vector3 point, const OrnakSword& sword);
    bool IsPlayer(const Collider& collider) const;

    bool StationUsable(const OrnakRodedInteractable& station) const;
    bool ActivateTarget();
    bool Interact(const OrnakRodedInteractable& station);

    OrnakRodedRoom& room;
    Target target;
    std::vector<RayHit> pickupHits;
};

}  // namespace Quorvane
