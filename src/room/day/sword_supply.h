#pragma once

#include <array>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakRodedRoom;
class OrnakSword;

/// Sends the day's swords through the hatch, one after another. An angry dragon throws them.
class SwordSupply {
public:
    /// Whether the player may act while the swords arrive.
    enum class Input { Locked, Free };

    explicit SwordSupply(OrnakRodedRoom& room) : room(room) {}

    bool Issuing() const { return issuing; }
    void IssueSwords(Input input, float initialDelay);

    /// Lays every sword that is still to come on the floor, now.
    void CompleteAtOnce();

private:
    Routine Deliver(float initialDelay);
    Routine FlyIn(bool angry);
    OrnakSword& MakeNextSword();
    void Land();
    void Finish();

    OrnakRodedRoom& room;
    RoutineId delivery = RoutineId::None;
    Handle<OrnakSword> inFlight;

    /// Each three swords in a row show all three looks.
    std::array<int, 3> appearanceParents{};
    int issued = 0;
    int count = 0;
    bool issuing = false;
    bool locksInput = false;
};

}  // namespace Quorvane
