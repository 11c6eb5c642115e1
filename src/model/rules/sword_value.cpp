/*
 * Turns a sword's grade, stored effects and relics into its price in gold. `RefreshValue` first
 * writes the relic-dependent inputs into `sword.effects`, and `Value` then reads them back through
 * `Basis` and the multipliers. `Value` called alone therefore uses the bonuses left by the last
 * refresh, even if the relics or the grade have changed since.
 */
#include "model/rules/sword_value.h"

#include "model/rules/deck.h"
#include "model/rules/economy.h"
#include "model/rules/enhancement_balance.h"
#include "model/rules/owned_relics.h"
#include "model/rules/sword_state.h"
#include "model/run/campaign.h"

namespace Quorvane::RodedEconomy {
namespace {

constexpr int kEffectsRevision = 3;
constexpr double kSpecialBaseFactor = 2;

double ValueScale(int grade, const OwnedRelics& owned) {
    return owned.Factor("thorn", 1.1) * owned.Factor("token", 1.15) *
           (grade >= 8 ? owned.Factor("blackstone", 1.3) : 1) * (grade >= 12 ? owned.Factor("dragonseal", 1.5) : 1);
}

/// What a relic had stored on the sword goes when the relic does.
void ForgetDiscardedRelics(RodedSwordEffects& effects, const OwnedRelics& owned) {
    // Resets the given fields to their defaults unless the relic is held, so buying a relic again
    // starts its progress afresh.
    const auto keepWith = [&](RelicId relic, auto&... fields) {
        if (!owned.Has(relic)) {
            ((fields = {}), ...);
        }
    };
    keepWith("repair", effects.repairBank);
    keepWith("royalseal", effects.retaliation, effects.damageGreatTickets);
    keepWith("still", effects.stillHolds);
    keepWith("oath", effects.oathDamages);
    keepWith("rage", effects.rageHolds);
    keepWith("spine", effects.spineLosses, effects.spineShield);
    keepWith("star", effects.starReady);
    keepWith("dice", effects.diceReady);
    keepWith("bellows", effects.bellowsHits);
    keepWith("endlessaxle", effects.axleSuccesses);
}

}  // namespace

double Basis(const SwordState& sword, const RodedEnhancementBalance& balance, int grade) {
    const RodedSwordEffects& effects = sword.effects;
    const double base = balance.baseValue * (sword.IsSpecial() ? kSpecialBaseFactor : 1);
    // Bonuses inside the brackets grow with the grade, but the special factor doubles only the
    // balance's own base: a base of 320 and a bonus of 80 give 720 at grade 0, not 800.
    return (base + effects.baseBonus + effects.seedBase + effects.growthBase) *
           std::pow(static_cast<double>(balance.gradeMultiplier), grade);
}

double Value(const SwordState& sword, const RodedEnhancementBalance& balance) {
    const RodedSwordEffects& effects = sword.effects;
    // `flat` joins after the grade power, so it does not grow with the grade, yet the multipliers
    // still apply to it.
    const double value = (Basis(sword, balance, sword.grade) + effects.flat) * effects.multiplier *
                         effects.greatMultiplier * effects.valueScale;

    // Written this way round so that a NaN is worth nothing too.
    return value > 0 ? Round(Capped(value)) : 0;
}

void RefreshValue(SwordState& sword, const RodedCampaign& run, const RodedEnhancementBalance& balance) {
    RefreshValue(sword, run, balance, OwnedRelics(run));
}

void RefreshValue(SwordState& sword, const RodedCampaign& run, const RodedEnhancementBalance& balance,
                  const OwnedRelics& owned) {
    if (sword.broken) {
        return;
    }
    // Migration and the clearing of lost relics must both come before `SwordRisk`, which reads the
    // same effects. `baseBonus` and `valueScale` must be set before `Value` is called.
    MigrateSword(sword);
    RodedSwordEffects& effects = sword.effects;
    effects.baseBonus = owned.Bonus("hearth", 20.0 * std::max(0, run.successfulTributes)) + owned.Bonus("coal", 80);
    effects.valueScale = ValueScale(sword.grade, owned);
    ForgetDiscardedRelics(effects, owned);
    effects.risk = SwordRisk(effects, owned);
    sword.value = Value(sword, balance);
    effects.peak = std::max(effects.peak, sword.value);
}

void MigrateSword(SwordState& sword) {
    RodedSwordEffects& effects = sword.effects;
    if (effects.relicRevision >= kEffectsRevision) {
        return;
    }
    // Stamped at once, since a second pass would double `brace` again.
    effects.relicRevision = kEffectsRevision;

    // One old stack of "brace" was worth two of the present ones.
    effects.brace = 2 * Clamp(effects.brace, 0, RodedSwordEffects::kMostBrace / 2);
    // A sword with no blows, or whose last outcome was the default `Destruction`, has no earlier
    // outcome to carry over.
    if (sword.strikes > 0 && sword.lastOutcome != RodedOutcome::Destruction) {
        effects.previousOutcome = sword.lastOutcome;
        effects.hasPreviousOutcome = true;
    }
}

}  // namespace Quorvane::RodedEconomy
