/*
 * Answers from one shared target what to outline, which bit to record and which room system to
 * call. The accessors return null when the target is of another sort. ActivateFocusedInteraction
 * checks the gates, lets ActivateTarget hand the target to the shop, the carrying code or a
 * station, and notes a success in the run's first-round record.
 */
#include "room/hands/targeting.h"

#include "dragon/merchant/merchant_item.h"
#include "room/room.h"
#include "sword/sword.h"
#include "workshop/first_person.h"
#include "workshop/interactable.h"
#include "workshop/item_slot.h"
#include "workshop/play_gates.h"
#include "workshop/weapon_rack_slot.h"

namespace Quorvane {
namespace {

using Kind = OrnakRodedInteractable::Kind;

// These bits are saved with the run.
constexpr int kSwordBit = 1;
// Distinct powers of two, as several are combined with OR in one mask.
constexpr int kRackBit = 2;
constexpr int kMerchantBit = 4;
constexpr int kShopBit = 8;

constexpr int StationBit(Kind kind) {
    switch (kind) {
        case Kind::Furnace:
            return 32;
        case Kind::Anvil:
            return 64;
        case Kind::Window:
            return 128;
        case Kind::Bell:
            return 256;
        case Kind::Reroll:
            return 512;
        case Kind::SwordDeposit:
            return 1024;
        default:
            // StationUsable also reads 0 as a station that cannot be used.
            return 0;
    }
}

}  // namespace

OrnakSword* Targeting::Sword() const {
    return target.sword.Get();
}

OrnakRodedInteractable* Targeting::Station() const {
    return target.station.Get();
}

OrnakWeaponRackSlot* Targeting::RackSlot() const {
    return target.rack.Get();
}

// Shop and desk slots share the item handle; the slot's shop flag tells them apart.
OrnakItemSlot* Targeting::ShopSlot() const {
    return target.item && target.item->shop ? target.item.Get() : nullptr;
}

OrnakItemSlot* Targeting::DeskSlot() const {
    return target.item && !target.item->shop ? target.item.Get() : nullptr;
}

RodedMerchantItem* Targeting::MerchantItem() const {
    return target.merchant.Get();
}

OrnakSword* Targeting::SwordInView() const {
    return target.rack ? target.rack->sword.Get() : Sword();
}

const RodedItemDefinition* Targeting::RelicInView() const {
    return target.item ? room.shop.RelicIn(*target.item) : nullptr;
}

Transform* Targeting::OutlineTarget() const {
    if (!room.Idle() || !room.player->Captured() || room.day.AwaitingRescuedNextDay()) {
        return nullptr;
    }
    if (target.sword) {
        return &target.sword->GetTransform();
    }
    if (target.merchant) {
        return target.merchant->OnSale() ? target.merchant->model.Get() : nullptr;
    }
    if (target.item) {
        return RelicInView() ? &target.item->GetTransform() : nullptr;
    }
    if (target.rack) {
        // A rack slot matters if the player has a sword to put in or can take one out.
        return room.Held() || target.rack->sword ? &target.rack->GetTransform() : nullptr;
    }
    return target.station && StationUsable(*target.station) ? &target.station->GetTransform() : nullptr;
}

bool Targeting::StationUsable(const OrnakRodedInteractable& station) const {
    switch (station.kind) {
        case Kind::Furnace:
            // Furnace and anvil complement each other: a held sword goes to the furnace until it
            // is ready, then to the anvil. One already on the anvil also makes the anvil usable.
            return room.Held() && !room.forge.HeldSwordReady();
        case Kind::Anvil:
            return room.OnAnvil() || room.forge.HeldSwordReady();
        case Kind::Window:
        case Kind::SwordDeposit:
            return room.Held() != nullptr;
        default:
            // Bell and Reroll have a bit and so pass without a further condition; unlisted kinds
            // have none and fail.
            return StationBit(station.kind) != 0;
    }
}

int Targeting::FocusedInteractionBit() const {
    if (target.sword) {
        return kSwordBit;
    }
    if (target.rack) {
        return kRackBit;
    }
    if (target.merchant) {
        return kMerchantBit;
    }
    if (target.item) {
        // A desk slot has no bit, as ActivateTarget does nothing with it.
        return target.item->shop ? kShopBit : 0;
    }
    return target.station ? StationBit(target.station->kind) : 0;
}

bool Targeting::ActivateFocusedInteraction() {
    if (!room.Idle() || !room.InPlay() || room.player->Working() || PlayGates::RewardDialogBlocks() ||
        room.day.AwaitingRescuedNextDay()) {
        return false;
    }
    // Read before the action, which may change the target or its contents.
    const int bit = FocusedInteractionBit();
    if (!ActivateTarget()) {
        return false;
    }
    if (RodedCampaign& run = room.Campaign(); run.round == 1) {
        // A sword and later the furnace give 1 | 32 = 33. Failed attempts return earlier and leave
        // no bit.
        run.firstInteractionMask |= bit;
        room.saver.RequestCheckpoint();
    }
    return true;
}

bool Targeting::ActivateTarget() {
    if (target.merchant) {
        return room.shop.BuyMerchant(*target.merchant);
    }
    if (target.rack) {
        return room.carrying.Rack(*target.rack);
    }
    if (target.sword) {
        return room.carrying.Pickup(*target.sword);
    }
    if (target.item) {
        return target.item->shop && room.shop.Buy(target.item->index);
    }
    return target.station && Interact(*target.station);
}

// Passes on whether the chosen system started its action, which decides whether the bit is
// recorded.
bool Targeting::Interact(const OrnakRodedInteractable& station) {
    switch (station.kind) {
        case Kind::Furnace:
            return room.forge.HeatHeld();
        case Kind::Anvil:
            return room.forge.EnterAnvil();
        case Kind::Window:
            return room.tribute.Deliver();
        case Kind::Bell:
            return room.day.EndRound();
        case Kind::Reroll:
            return room.shop.RerollShop(station.GetTransform().Position());
        case Kind::SwordDeposit:
            return room.intake.DepositHeldSword();
        default:
            return false;
    }
}

}  // namespace Quorvane
