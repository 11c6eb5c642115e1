#pragma once

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakRodedRoom;
class OrnakSword;

/// The slot of the vending machine that swallows a sword for a sword credit.
class VendingIntake {
public:
    explicit VendingIntake(OrnakRodedRoom& room) : room(room) {}

    /// Says whether that started.
    bool DepositHeldSword();

    /// Feeds it a sword that is nobody's and earns nothing. The player is left disabled, as a cut-scene has them.
    Routine DemonstrateSwordDeposit();
    void ClearTutorialDeposit();

private:
    Routine DepositSwordMotion(Handle<OrnakSword> sword);
    Routine Swallow(Handle<OrnakSword> sword);

    OrnakRodedRoom& room;
    Handle<OrnakSword> tutorialDepositSword;
};

}  // namespace Quorvane
