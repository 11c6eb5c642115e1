/*
 * Turns a saved run back into a live room, in one coroutine that rebuilds with the room locked and
 * the player disabled. The campaign goes in first, then the swords with their places, then the
 * player's view, and the gate, merchant, shop and displays follow. Places are claimed in the order
 * of the saved list, so an earlier sword wins a contested spot. Saving is armed only after that,
 * and a pending offer or rescue is resumed last.
 */
#include "room/save/run_restore.h"

#include <set>

#include <fmt/core.h>

#include "dragon/dragon_tribute.h"
#include "dragon/merchant/ghost_merchant.h"
#include "dragon/tribute/tribute_gate.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "interface/wallet/wallet_hud.h"
#include "model/progress/codex.h"
#include "model/save/save_validation.h"
#include "room/room.h"
#include "workshop/first_person.h"
#include "workshop/weapon_rack_slot.h"

namespace Quorvane {
namespace {

using Place = OrnakSword::Place;

void RestoreCampaign(OrnakRodedRoom& room, const RodedSavedRun& saved) {
    room.AdoptCampaign(*saved.campaign);
    RodedCampaign& run = room.Campaign();
    run.MigrateContract();
    run.MigrateRelics();
    run.MigrateConsumables();
    run.RefreshMerchantPrices();
    RodedCodex::ObserveRelics(run);

    room.day.RestoreRescue(saved);
    room.tribute.delivered = saved.delivered;
    room.tribute.ordersLeft = saved.ordersLeft;
}

// Older saves can give two swords one number. The later of them takes the next that is free.
void MakeSerialsUnique(RodedSavedRun& saved) {
    std::set<int> used;
    // With serials 4, 4 and 1, the second sword takes 1 and the third, finding its own number
    // gone, takes 2. `spare` need not go back, since numbers are never removed from `used`.
    int spare = 1;
    for (int index = 0; index < std::ssize(saved.swords); ++index) {
        int& serial = saved.swords[index].serial;
        if (used.contains(serial)) {
            while (used.contains(spare)) {
                ++spare;
            }
            serial = spare;
            // The memory keeps its own record of its sword, so the serial in that record has to
            // change too.
            if (saved.memory && saved.memory->swordIndex == index) {
                saved.memory->before.serial = serial;
            }
        }
        used.insert(serial);
    }
}

// Gives null for an index out of range, including the -1 that `CaptureSword` writes for a sword on
// no rack, and for a slot that already holds a sword.
OrnakWeaponRackSlot* FreeRackSlot(const OrnakRodedRoom& room, int index) {
    OrnakWeaponRackSlot* slot =
        index >= 0 && index < std::ssize(room.rackSlots) ? room.rackSlots[index].Get() : nullptr;
    return slot && !slot->sword ? slot : nullptr;
}

// A whole sword whose place is taken or gone falls to the floor, where it can be picked up again.
void PutInPlace(OrnakRodedRoom& room, OrnakSword& sword, const RodedSavedSword& saved) {
    OrnakWeaponRackSlot* slot = FreeRackSlot(room, saved.rack);
    if (saved.place == Place::Held && !room.Held()) {
        room.carrying.AttachHeld(sword);
    } else if (saved.place == Place::Anvil && !room.OnAnvil()) {
        room.forge.PutOnAnvil(sword);
    } else if (saved.place == Place::Rack && slot) {
        slot->sword = &sword;
        sword.SetPlace(Place::Rack, slot->socket.Get());
        sword.GetTransform().SetLocalPosition({});
    } else if (saved.tribute >= 0 || saved.broken) {
        // A sword with tribute index 2 goes to the tribute even if it is broken; a broken one with
        // index -1 is destroyed.
        sword.SetPlace(saved.tribute >= 0 ? Place::Tribute : Place::Destroyed);
    } else {
        sword.SetPlace(Place::Floor);
        sword.body->SetVelocity(saved.velocity);
        sword.body->SetAngularVelocity(saved.angularVelocity);
    }
}

OrnakSword& RestoreSword(OrnakRodedRoom& room, const RodedSavedSword& saved) {
    const SwordLineage lineage{saved.visualParent, saved.visualBranch, saved.worldTree, saved.seafood, saved.funerary};
    OrnakSword& sword = room.stock.Make(fmt::format("Restored sword {}", saved.serial),
                                        {saved.position, saved.rotation}, saved.serial, lineage);
    saved.Apply(sword);
    room.stock.Add(sword);
    if (!sword.broken) {
        sword.SyncAppearance();
    } else if (saved.tribute >= 0) {
        sword.BuildScrap();
    }
    PutInPlace(room, sword, saved);
    sword.Owner().SetActive(saved.active || !sword.broken);
    return sword;
}

void RestoreSwords(OrnakRodedRoom& room, const RodedSavedRun& saved) {
    // Swords are saved in the room's order, not the order of offering, so the map sorts them by
    // tribute index. Being a multimap, it keeps both swords if two records share an index.
    std::multimap<int, OrnakSword*> offeredInOrder;
    for (const RodedSavedSword& record : saved.swords) {
        OrnakSword& sword = RestoreSword(room, record);
        if (sword.place == Place::Tribute) {
            offeredInOrder.emplace(record.tribute, &sword);
        }
    }
    for (const auto& [order, sword] : offeredInOrder) {
        room.tribute.RestoreOffered(*sword);
    }
    const std::optional<RodedSavedMemory>& memory = saved.memory;
    if (memory && !RodedSaveValidation::EmptyMemory(*memory) && memory->swordIndex >= 0 &&
        memory->swordIndex < std::ssize(room.Swords())) {
        room.rewinds.Import(*memory, *room.Swords()[memory->swordIndex]);
    }
}

void RestorePlayer(OrnakRodedRoom& room, const RodedSavedRun& saved) {
    room.player->AdoptViewPose(saved.playerEye, saved.playerRotation.Normalized());
    room.view->fieldOfView = saved.fov;
    if (saved.working) {
        room.forge.SnapToWork();
    }
    room.forge.SetCooldown(saved.cooldown);
}

}  // namespace

// Takes the document by value, so the coroutine's frame owns it across the waits and
// `MakeSerialsUnique` can renumber it.
Routine RestoreSavedRun(Handle<OrnakRodedRoom> room, RodedSavedRun saved) {
    room->Lock(true);
    room->player->SetEnabled(false);
    RestoreCampaign(*room, saved);
    MakeSerialsUnique(saved);
    RestoreSwords(*room, saved);
    RestorePlayer(*room, saved);
    room->safety.RecoverSpatialState(true);
    if (room->dragon && saved.gateBroken) {
        co_await WaitUntil([&] { return room->dragon->Gate().Ready(); });
        room->dragon->Gate().RestoreDamage(saved.gateCenter);
    }
    if (room->merchant) {
        room->merchant->RestoreTrading();
    }
    room->shop.ShowAtOnce();
    room->companions.wallet->ResetDisplay();
    room->RefreshDisplays();
    // Set after the rebuilding above, so that any numbers drawn on the way do not shift the saved
    // sequence.
    Random::Shared().SetState(saved.random);

    room->player->SetEnabled(true);
    room->player->Capture();
    room->Lock(false);
    // Comes after the unlock, which asks for a save: `FinishRestore` clears the request, since the
    // document already matches the room.
    room->saver.FinishRestore();

    if (room->rewinds.NoviceOfferPending()) {
        room->Lock(true);
        co_await room->rewinds.OfferNoviceRewind();
        room->Lock(false);
        // `SaveRunNow` writes nothing while the room is busy, so the unlock has to come first.
        room->SaveRunNow();
    }
    co_await room->day.AdvanceAfterAdRescue();
}

}  // namespace Quorvane
