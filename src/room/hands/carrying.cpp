/*
 * Moves swords between the floor, the tribute, the rack and the player's hand. An action checks
 * its conditions at once and then either starts a routine, which locks the room for the flight and
 * unlocks it at the end, or, for a drop, finishes immediately. `held` records what is in the hand;
 * Release empties it and AttachHeld fills it.
 */
#include "room/hands/carrying.h"

#include "room/room.h"
#include "workshop/first_person.h"
#include "workshop/weapon_rack_slot.h"

namespace Quorvane {
namespace {

using Cue = OrnakRodedAudio::Cue;
using Place = OrnakSword::Place;

constexpr Flight kPickup{0.32f, 0.12f};
constexpr Flight kRacking{0.38f, 0.12f};

constexpr std::string_view kHandFull = "ui.7e3acae0ed";
constexpr std::string_view kSlotFull = "ui.14b3e57554";
constexpr std::string_view kNothingToRack = "ui.3a86f0dc9b";

}  // namespace

bool Carrying::CanPickSword(const OrnakSword* sword) const {
    return sword && sword->ActiveAndEnabled() && !sword->broken &&
           (sword->place == Place::Floor || (sword->place == Place::Tribute && room.tribute.IsOffered(*sword)));
}

bool Carrying::Pickup(OrnakSword& sword) {
    if (!room.Idle() || !CanPickSword(&sword)) {
        return false;
    }
    if (held) {
        return room.Decline(kHandFull);
    }
    room.tribute.TakeBack(sword);
    // Set before the flight, so Held() reports the sword while it is still in the air and
    // targeting stops looking for others.
    held = &sword;
    sword.SetPlace(Place::Held);
    room.Run(PickupMotion(held));
    return true;
}

Routine Carrying::PickupMotion(Handle<OrnakSword> sword) {
    room.Lock(true);
    room.PlayCue(Cue::SwordLift, sword->GetTransform().Position());
    co_await FlyToHand(sword, kPickup);
    room.Lock(false);
    room.RefreshDisplays();
}

bool Carrying::Rack(OrnakWeaponRackSlot& slot) {
    if (!room.Idle() || room.player->Working()) {
        return false;
    }
    // Swords are not swapped: a full hand at a full slot is declined, as is an empty hand at an
    // empty slot.
    if (held && slot.sword) {
        return room.Decline(kSlotFull);
    }
    if (!held && !slot.sword) {
        return room.Decline(kNothingToRack);
    }
    room.Run(RackMotion(&slot));
    return true;
}

Routine Carrying::RackMotion(Handle<OrnakWeaponRackSlot> slot) {
    room.Lock(true);
    if (held) {
        // The slot records the sword before the flight, but becomes its parent only after it has
        // arrived.
        slot->sword = Release(Place::Rack);
        const Handle transform = &slot->sword->GetTransform();
        co_await Move(transform, slot->socket, kRacking);
        transform->SetParent(slot->socket.Get());
        room.PlayCue(Cue::SwordSet, transform->Position());
    } else {
        // From here until AttachHeld runs at the end of the flight, neither the slot nor `held`
        // refers to the sword. The room stays locked meanwhile.
        const Handle<OrnakSword> sword = std::exchange(slot->sword, nullptr);
        sword->SetPlace(Place::Held);
        room.PlayCue(Cue::SwordLift, sword->GetTransform().Position());
        co_await FlyToHand(sword, kRacking);
    }
    room.Lock(false);
    room.RefreshDisplays();
}

bool Carrying::CanDropHeldSword() const {
    return held && room.PlayerAtLeisure() && !room.player->Working() && !room.player->actionLocked;
}

bool Carrying::DropHeldSword() {
    if (!CanDropHeldSword()) {
        return false;
    }
    // When no place to drop is found, the sword's place, parent and pose in the hand are set
    // again, and it stays held.
    if (!room.safety.TrySafeSwordRelease(*held, true)) {
        AttachHeld(*held);
        return false;
    }
    held = nullptr;
    room.targeting.Clear();
    room.RefreshDisplays();
    return true;
}

void Carrying::AttachHeld(OrnakSword& sword) {
    held = &sword;
    sword.SetPlace(Place::Held, room.carrySocket.Get());
    // The empty pose is relative to the carry socket, so SetPlace must have attached the sword
    // first.
    sword.GetTransform().SetLocalPose({});
}

Routine Carrying::FlyToHand(Handle<OrnakSword> sword, Flight flight) {
    co_await Move(&sword->GetTransform(), room.carrySocket, flight);
    AttachHeld(*sword);
}

// With an empty hand this returns a null handle and changes no sword.
Handle<OrnakSword> Carrying::Release(Place place) {
    const Handle<OrnakSword> sword = std::exchange(held, nullptr);
    if (sword) {
        sword->SetPlace(place);
    }
    return sword;
}

}  // namespace Quorvane
