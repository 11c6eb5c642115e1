#pragma once

#include <optional>

#include "model/rules/blow/receipt.h"
#include "model/rules/draw.h"
#include "model/rules/owned_relics.h"
#include "model/rules/sword_state.h"

namespace Quorvane {

class RodedCampaign;

/// One blow while `RodedEconomy::Apply` resolves it. "blow.cpp" has its course, and "blow_relics.cpp" what the relics
/// add to each outcome.
class Blow {
public:
    /// The sword must be whole and its value fresh.
    Blow(SwordState& sword, RodedCampaign& run, const RodedEnhancementBalance& balance, const OwnedRelics& owned,
         const RandomDraw& random, bool inFever);

    void Resolve(RodedOutcome drawn);

private:
    /// What becomes of a destruction.
    enum class Rescue { None, Undone, Softened };

    bool Owns(RelicId relic) const { return owned.Has(relic); }
    bool FirstStrike() const { return sword.strikes == 1; }

    /// A line of the receipt that leaves the value as it was before the blow.
    void Note(std::string_view id, std::string text) { receipt.Note(id, std::move(text), valueBefore); }

    void Begin();
    Rescue TryRescue();
    bool Soften();
    void Break();
    void Land(RodedOutcome drawn, RodedOutcome outcome);
    void CountStreaks(RodedOutcome outcome);
    void ChangeGrade(RodedOutcome outcome);
    void RollDuplicate();

    void BreakRelics();
    void LeaveInheritance();
    void DamageRelics(bool softened);
    void ScarRelics(int countedLoss);
    void HoldRelics();
    void StoringHoldRelics();
    void ReadyDice();
    void SuccessRelics(RodedOutcome outcome);
    void PayOldBanks();
    void PlainSuccessRelics();
    void SequenceRelics();
    void GreatSuccessRelics();
    void AnyOutcomeRelics(RodedOutcome outcome);
    void PassMilestones();
    void RepeatGains();

    SwordState& sword;
    RodedSwordEffects& effects;
    RodedCampaign& run;
    const RodedEnhancementBalance& balance;
    const OwnedRelics& owned;
    const RandomDraw& random;
    const bool inFever;
    Receipt receipt;

    // The sword as the hammer found it.
    const int gradeBefore;
    const double valueBefore;
    const bool warded;
    const bool dusted;
    const std::optional<RodedOutcome> previous;

    bool pearlGuarded = false;
};

}  // namespace Quorvane
