#pragma once

#include "model/rules/strike.h"
#include "room/forge/hammer.h"

namespace Quorvane {

class OrnakRodedRoom;
class OrnakSword;

/// The furnace, the anvil and the hammer blow. The actions say whether they started.
class Forge {
public:
    explicit Forge(OrnakRodedRoom& room) : hammer(room), room(room) {}

    Hammer hammer;

    OrnakSword* OnAnvil() const;

    /// A sword is held, and may go on to the anvil as it is.
    bool HeldSwordReady() const;

    bool HeatHeld();
    bool EnterAnvil();
    bool LeaveAnvil(bool takeSword);

    /// The player stands at the anvil with a whole sword on it, and the hammer has come back.
    bool ReadyToStrike() const;
    void Strike();

    /// The chances of the sword on the anvil, else of the one in the hand, else of a plain one.
    RodedChances CurrentChances() const;

    /// Ends the fevers whose time is up, wherever their swords are.
    void FinishFevers();

    /// Seconds until the next blow may start.
    float Cooldown() const;
    void SetCooldown(float seconds);

    /// These two skip the motions.
    void PutOnAnvil(OrnakSword& sword);
    void SnapToWork();

    void ClearAnvil() { onAnvil = nullptr; }

private:
    /// What may be offered for a sword that has just broken.
    enum class Offer { None, NoviceRewind, RewindGift };

    Routine HeatMotion(Handle<OrnakSword> sword);
    Routine EnterMotion();
    Routine LeaveMotion(bool takeSword);
    void AnnounceFeverEnd(OrnakSword& sword);

    RodedChances ChancesFor(const OrnakSword* sword) const;
    void PrepareBlow(OrnakSword& sword);
    Routine HammerBlow(RodedChances chances, bool fever, float speed);
    RodedStrikeResult ResolveBlow(OrnakSword& sword, const RodedChances& chances, bool fever);
    Offer ChooseOffer(OrnakSword& sword, int gradeBefore);
    void AnnounceBlow(const RodedStrikeResult& result);

    OrnakRodedRoom& room;
    Handle<OrnakSword> onAnvil;
    float nextStrike = 0;
};

}  // namespace Quorvane
