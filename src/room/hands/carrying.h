#pragma once

#include "engine/core/handle.h"
#include "room/hands/motion.h"
#include "sword/sword.h"

namespace Quorvane {

class OrnakRodedRoom;
class OrnakWeaponRackSlot;

/// The sword in the player's hand: picking it up, racking it and dropping it. The actions say whether they started.
class Carrying {
public:
    explicit Carrying(OrnakRodedRoom& room) : room(room) {}

    OrnakSword* Held() const { return held.Get(); }

    /// A whole sword that lies on the floor, or that has been offered and not yet collected.
    bool CanPickSword(const OrnakSword* sword) const;
    bool Pickup(OrnakSword& sword);

    /// Puts the held sword into an empty slot, or takes the sword out of a full one.
    bool Rack(OrnakWeaponRackSlot& slot);

    bool CanDropHeldSword() const;
    bool DropHeldSword();

    /// Puts a sword into the hand at once, or after a flight.
    void AttachHeld(OrnakSword& sword);
    Routine FlyToHand(Handle<OrnakSword> sword, Flight flight);

    /// Lets go of the held sword, which is then on its way to `place`.
    Handle<OrnakSword> Release(OrnakSword::Place place);

private:
    Routine PickupMotion(Handle<OrnakSword> sword);
    Routine RackMotion(Handle<OrnakWeaponRackSlot> slot);

    OrnakRodedRoom& room;
    Handle<OrnakSword> held;
};

}  // namespace Quorvane
