#pragma once

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "model/run/strike_memory.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakRodedRoom;
class OrnakSword;

/// The memory of the last blow, and the three ways of undoing it: a rewind charge, the first day's free rewind, and the
/// gift for an ad.
class Rewinds {
public:
    explicit Rewinds(OrnakRodedRoom& room) : room(room) {}

    /// Before a blow. Nothing is kept unless a rewind could follow.
    void RememberStrike(OrnakSword& sword);
    void ForgetStrike() { memory.reset(); }

    bool CanRewind() const;
    bool RewindStrike();

    /// These run inside the lock of the blow that broke the sword, and end when the player has decided.
    bool NoviceOfferPending() const;
    Routine OfferNoviceRewind();
    Routine OfferTapRewindGift();

    /// A gift that was declined waits on the touch HUD.
    bool RewindGiftVisible() const;
    bool CanOpenRewindGift() const;
    bool OpenRewindGift();

    /// Nothing when no blow is remembered.
    std::optional<RodedSavedMemory> Export() const;
    void Import(const RodedSavedMemory& saved, OrnakSword& sword);

private:
    struct Memory {
        Handle<OrnakSword> sword;
        RodedStrikeMemory blow;
        double delivered = 0;
        int ordersLeft = 0;
    };

    bool CanRestore() const;
    void ClaimRewindGift();
    Routine RewindMotion();

    OrnakRodedRoom& room;
    std::optional<Memory> memory;
};

}  // namespace Quorvane
