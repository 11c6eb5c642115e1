#pragma once

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakRodedRoom;
class OrnakSword;
struct RodedSavedRun;

/// From the bell to the next morning: collection, settlement, rescue, punishment and payout, and the end of a contract.
class DayFlow {
public:
    explicit DayFlow(OrnakRodedRoom& room) : room(room) {}

    bool RunComplete() const { return runComplete; }
    bool Won() const { return won; }
    bool AwaitingRescuedNextDay() const { return awaitingRescuedNextDay; }

    /// Rings the bell. Says whether it could.
    bool EndRound();

    /// Begins a new run in an empty workshop. Its first swords come when the opening ends.
    void ResetRun();

    void RecordContractClear();
    void ContinueAfterClear();
    void FinishContract();

    /// A rescue that was accepted is saved before the next day begins, and a restored run goes on from there.
    void CaptureRescue(RodedSavedRun& saved) const;
    void RestoreRescue(const RodedSavedRun& saved);
    Routine AdvanceAfterAdRescue();

private:
    Routine BellMotion();
    Routine PressBell();
    int Settle();
    void ClaimDirectAdAngerRelief(int settlementCredits);
    void PrepareRescuedSettlement();

    Routine FinishSettledRound(int settlementCredits, bool playPunishment);
    Routine PayOut(int settlementCredits);
    Routine HandOverToShop(int settlementCredits);
    void RevealNextDay();

    /// `PrepareRound` clears away the old day. `BeginMorning` follows it unless the dragon still has the view.
    void PrepareRound();
    void BeginMorning();
    void ReturnControl();
    std::vector<Handle<OrnakSword>> StoredSwords() const;

    OrnakRodedRoom& room;
    int rescuedSettlementCredits = 0;
    bool runComplete = false;
    bool won = false;
    bool awaitingRescuedNextDay = false;
};

}  // namespace Quorvane
