/*
 * Carries one drawn outcome through to the sword, the run and the receipt. `Begin` spends what was
 * armed and counts the strike, and a destruction then has to get past the rescues before it breaks
 * the sword. Other outcomes, and a softened destruction, go through `Land`, which settles streaks
 * and grade before the relics act and refreshes the value last. The constructor copies the state
 * from before the blow, because these steps overwrite it while later ones still need it.
 */
#include "model/rules/blow/blow.h"

#include <utility>

#include "localization/localization.h"
#include "model/rules/economy.h"
#include "model/rules/enhancement_balance.h"
#include "model/rules/sword_value.h"
#include "model/run/campaign.h"

namespace Quorvane {
namespace {

using RodedEconomy::Increment;
using RodedLocalization::T;

constexpr int kLocketCharge = 2;
constexpr int kMostPearlUses = 2;
constexpr double kPhoenixValue = 0.6;
constexpr double kShardShare = 0.3;
constexpr double kTwinChance = 0.02;

}  // namespace

// The arguments are held by reference and must outlive the blow. `warded`, `dusted` and `previous`
// are copies, since `Begin` disarms the first two and `CountStreaks` replaces the last outcome.
Blow::Blow(SwordState& sword, RodedCampaign& run, const RodedEnhancementBalance& balance, const OwnedRelics& owned,
           const RandomDraw& random, bool inFever)
    : sword(sword),
      effects(sword.effects),
      run(run),
      balance(balance),
      owned(owned),
      random(random),
      inFever(inFever),
      receipt(sword, balance),
      gradeBefore(sword.grade),
      valueBefore(sword.value),
      warded(effects.wardArmed),
      dusted(effects.dustArmed),
      previous(effects.hasPreviousOutcome ? std::optional(effects.previousOutcome) : std::nullopt) {}

void Blow::Resolve(RodedOutcome drawn) {
    Begin();
    if (drawn != RodedOutcome::Destruction) {
        Land(drawn, drawn);
    } else if (const Rescue rescue = TryRescue(); rescue == Rescue::Softened) {
        // The receipt still names the destruction, but streaks, grade and relics treat the blow as
        // damage.
        Land(drawn, RodedOutcome::Damage);
    } else if (rescue == Rescue::None) {
        Break();
        // Leaves before the duplicate roll, so a broken sword is never duplicated. A blow that was
        // undone skips `Land` but does roll.
        return;
    }
    RollDuplicate();
}

void Blow::Begin() {
    // `RepeatGains` searches this list, so it must hold this blow's lines alone.
    effects.procs.clear();
    effects.lastCloneStrike.clear();
    effects.duplicateRequested = false;
    // Spent whatever the outcome: a ward is gone even when the blow succeeds.
    effects.wardArmed = effects.dustArmed = effects.chalkArmed = false;
    effects.starReady = effects.diceReady = effects.threadReady = false;
    // Must come before `FirstStrike` is asked below, which expects the count to be 1 already.
    sword.strikes = Increment(sword.strikes);
    if (effects.oilHits > 0) {
        --effects.oilHits;
    }
    if (!inFever) {
        // A blow during fever leaves these two armed, though it does use up oil.
        effects.candleArmed = effects.powderArmed = false;
        effects.normalHits = Increment(effects.normalHits);
        effects.AddCharge(1 + (FirstStrike() ? owned.Bonus("locket", kLocketCharge) : 0));
    }
}

Blow::Rescue Blow::TryRescue() {
    effects.successStreak = effects.holdStreak = 0;
    effects.alternating = effects.diversityMask = effects.diversityCount = 0;
    // The ward comes first, as it is already spent. A warded blow therefore uses up no relic.
    if (warded) {
        Note("ward", T("ui.d181d90834"));
        return Rescue::Undone;
    }
    if (Soften()) {
        return Rescue::Softened;
    }
    if (Owns("phoenix") && effects.phoenix == 0) {
        effects.phoenix = 1;
        receipt.Multiply("phoenix", kPhoenixValue);
        // An undone blow never reaches the refresh in `Land`, so the new factor has to be worked
        // into the value here.
        sword.value = RodedEconomy::Value(sword, balance);
        return Rescue::Undone;
    }
    return Rescue::None;
}

/// Spends the first relic that can turn the destruction into damage.
bool Blow::Soften() {
    std::string_view guard;
    // Only the first match is spent, so one blow never costs two guards. The cornerstone and the
    // spine shield are tracked on the sword, but insurance is tracked on the run and works once
    // for all its swords.
    if (Owns("cornerstone") && effects.cornerstoneUses == 0) {
        effects.cornerstoneUses = 1;
        guard = "cornerstone";
    } else if (Owns("insurance") && !run.insured) {
        run.insured = true;
        guard = "insurance";
    } else if (Owns("spine") && effects.spineShield) {
        effects.spineShield = false;
        guard = "spine";
    } else {
        return false;
    }
    Note(guard, T("ui.5978e75e06"));
    return true;
}

void Blow::Break() {
    run.brokenSwords = Increment(run.brokenSwords);
    BreakRelics();

    effects.charge = effects.bronzeTickets = effects.kingTickets = effects.damageGreatTickets = 0;
    effects.royalLevels = effects.chimeLevels = effects.heldGreatLevels = effects.retaliation = effects.rageHolds = 0;
    effects.feverUntil = 0;
    sword.broken = true;
    sword.lastOutcome = RodedOutcome::Destruction;
    sword.resultStreak = 0;
    // What is left is worth a share of the sword's peak, not of its last value: a peak of 10,000
    // puts 0.3 * 10,000 = 3,000 into the bonus.
    sword.value = RodedEconomy::Round(owned.Bonus("shard", kShardShare * std::max(0.0, effects.peak)));

    if (Owns("grudge") && sword.grade > 0) {
        Note("grudge", "+" + std::to_string(sword.grade));
    }
    if (sword.value > 0) {
        receipt.Add("shard", Receipt::GoldText(sword.value), 0, sword.value);
    }
}

/// The receipt names what was `drawn`, also when a relic has made another `outcome` of it.
void Blow::Land(RodedOutcome drawn, RodedOutcome outcome) {
    // The streaks and the grade come first because the relics read them. `RepeatGains` needs the
    // other relics' lines, so it follows them.
    CountStreaks(outcome);
    ChangeGrade(outcome);
    receipt.Proc({}, RodedEnhancementBalance::Label(drawn), valueBefore);
    if (outcome == RodedOutcome::Damage) {
        DamageRelics(drawn != outcome);
    } else if (outcome == RodedOutcome::Hold) {
        HoldRelics();
    } else {
        SuccessRelics(outcome);
    }
    AnyOutcomeRelics(outcome);
    RepeatGains();
    RodedEconomy::RefreshValue(sword, run, balance, owned);
}

void Blow::CountStreaks(RodedOutcome outcome) {
    // Two holds in a row give 2, and a different outcome starts again at 1. So does a sword's
    // first blow, as `previous` is empty then.
    sword.resultStreak = previous == outcome ? Increment(sword.resultStreak) : 1;
    sword.lastOutcome = effects.previousOutcome = outcome;
    effects.hasPreviousOutcome = true;
    effects.holdStreak = outcome == RodedOutcome::Hold ? Increment(effects.holdStreak) : 0;
    effects.successStreak = IsSuccess(outcome) ? Increment(effects.successStreak) : 0;
    if (IsSuccess(outcome)) {
        effects.successes = Increment(effects.successes);
        effects.normalSuccesses = Increment(effects.normalSuccesses, inFever ? 0 : 1);
    }
}

void Blow::ChangeGrade(RodedOutcome outcome) {
    // Kept in a member because `DamageRelics` needs it too. The grade moves as for a hold, but the
    // outcome stays damage for everything else.
    pearlGuarded = outcome == RodedOutcome::Damage && Owns("deeppearl") && effects.pearlUses < kMostPearlUses;
    if (pearlGuarded) {
        ++effects.pearlUses;
        Note("deeppearl", T("ui.damage_guarded", "손상 방어"));
    }
    const int stepped = balance.GradeAfter(sword.grade, pearlGuarded ? RodedOutcome::Hold : outcome);
    sword.grade = std::min(stepped, RodedEconomy::GradeCap(balance));
    if (outcome != RodedOutcome::GreatSuccess) {
        return;
    }

    // A great success multiplies the value by a fixed factor, however many grades it could add.
    const double from = RodedEconomy::Basis(sword, balance, gradeBefore) + effects.flat;
    const double to = RodedEconomy::Basis(sword, balance, sword.grade) + effects.flat;
    // Cancels the growth in basis. With a multiplier of 3, going from 1,000 to 1,500 gives 1,000 *
    // 3 / 1,500 = 2, and 1,500 * 2 is three times the old 1,000.
    const double step = from * RodedEconomy::Data().config.greatMultiplier / to;
    SetIfFinite(effects.greatMultiplier, effects.greatMultiplier * step);
    run.grudgeTickets = effects.damageGreatTickets = 0;
    run.greatEvents = Increment(run.greatEvents);
}

void Blow::RollDuplicate() {
    // Without "twinseal" no number is drawn, so the relics owned affect which draws later rolls
    // receive.
    if (Owns("twinseal") && random() < kTwinChance) {
        effects.duplicateRequested = true;
        receipt.StateProc("twinseal", T("ui.duplicated", "복제"));
    }
}

}  // namespace Quorvane
