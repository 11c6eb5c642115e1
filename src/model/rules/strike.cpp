/*
 * Carries a drawn outcome through to the sword and describes the result. Apply takes one snapshot
 * of the owned relics, primes the sword with it, then hands the outcome to Blow. PrimeSword does
 * the priming alone and reports what was gained. What a sword inherits is moved out of the run, so
 * the next sword cannot receive it again.
 */
#include "model/rules/strike.h"

#include <utility>

#include "localization/localization.h"
#include "model/rules/blow/blow.h"
#include "model/rules/economy.h"
#include "model/rules/sword_value.h"
#include "model/run/campaign.h"

namespace Quorvane {
namespace {

// Each bequest needs its relic; without it, the amount stays in the run for a later sword.
void Inherit(SwordState& sword, RodedCampaign& run, const RodedEnhancementBalance& balance, const OwnedRelics& owned) {
    RodedSwordEffects& effects = sword.effects;
    const bool blessed = owned.Has("holy") || owned.Has("dawnsheath");
    if (blessed && run.inheritGrade > 0) {
        // The exchange empties the run's store in full, so grades above the cap are lost.
        sword.grade = std::min(RodedEconomy::GradeCap(balance), std::exchange(run.inheritGrade, 0));
    }
    if (blessed && run.inheritanceChargeGrant > 0) {
        const int grant = std::min(RodedSwordEffects::kFullCharge, std::exchange(run.inheritanceChargeGrant, 0));
        // The grant raises the charge to its own level and does not add to it: a charge of 3 with
        // a grant of 5 gives 5.
        effects.charge = std::max(effects.charge, grant);
    }
    if (owned.Has("tooth") && run.inheritFlat > 0) {
        SetIfFinite(effects.flat, effects.flat + std::exchange(run.inheritFlat, 0));
    }
    if (owned.Has("tooth") && run.inheritSuccess > 0) {
        effects.inheritedSuccess =
            std::min(RodedSwordEffects::kMostInheritedSuccess, std::exchange(run.inheritSuccess, 0));
    }
}

void Prime(SwordState& sword, RodedCampaign& run, const RodedEnhancementBalance& balance, const OwnedRelics& owned) {
    // An untouched sword inherits once. The primed mark holds even if there was nothing to
    // inherit.
    if (!sword.effects.primed && sword.strikes == 0 && sword.grade == 0) {
        sword.effects.primed = true;
        Inherit(sword, run, balance, owned);
    }
    // Runs for a sword primed earlier too, so its value matches the relics owned now.
    RodedEconomy::RefreshValue(sword, run, balance, owned);
}

// Expects at least one of the two to be above 0, which PrimeSword checks first.
std::string InheritanceText(int grades, int charge) {
    if (charge <= 0) {
        return RodedLocalization::F("proc.inheritance_grade", grades);
    }
    if (grades <= 0) {
        return RodedLocalization::F("proc.inheritance_charge", charge);
    }
    return RodedLocalization::F("proc.inheritance", grades, charge);
}

}  // namespace

// The sword already holds the state after the blow, so the caller must have kept the grade and
// value from before it.
RodedStrikeResult::RodedStrikeResult(const SwordState& sword, RodedOutcome outcome, int gradeBefore, double valueBefore,
                                     const RodedChances& chances, std::string effectsText)
    : destroyed(sword.broken),
      procs(sword.effects.procs),
      effects(std::move(effectsText)),
      successStreak(sword.effects.successStreak),
      outcome(outcome),
      swordSerial(sword.serial),
      gradeBefore(gradeBefore),
      gradeAfter(sword.grade),
      streak(sword.resultStreak),
      valueBefore(valueBefore),
      valueAfter(sword.value),
      chances(chances) {}

void RodedEconomy::Apply(SwordState& sword, RodedOutcome outcome, RodedCampaign& run,
                         const RodedEnhancementBalance& balance, const RandomDraw& random, bool inFever) {
    if (sword.broken) {
        return;
    }
    const OwnedRelics owned(run);
    Prime(sword, run, balance, owned);
    Blow(sword, run, balance, owned, random, inFever).Resolve(outcome);
}

std::optional<RodedProc> RodedEconomy::PrimeSword(SwordState& sword, RodedCampaign& run,
                                                  const RodedEnhancementBalance& balance) {
    const OwnedRelics owned(run);
    const int gradeBefore = sword.grade;
    const int chargeBefore = std::max(0, sword.effects.charge);
    Prime(sword, run, balance, owned);

    const int grades = sword.grade - gradeBefore;
    const int charge = std::max(0, sword.effects.charge) - chargeBefore;
    // What "tooth" passes on changes neither grade nor charge, so alone it yields no proc.
    if (grades <= 0 && charge <= 0) {
        return std::nullopt;
    }
    // "holy" takes the credit when both are owned, with "dawnsheath" second. Before and after are
    // the same value, so IsValueProc does not count this as gold.
    const bool holy = owned.Has("holy");
    return RodedProc{holy ? "holy" : "dawnsheath", InheritanceText(grades, charge),
                     holy && owned.Has("dawnsheath") ? "dawnsheath" : "", sword.value, sword.value};
}

bool RodedEconomy::IsValueProc(const RodedProc& proc) {
    // "+1" reads as a grade gain and "+50 G" as gold, so the wording of a proc's text decides
    // here.
    const bool gradeGain = proc.text.starts_with('+') && !proc.text.ends_with(" G");
    return !proc.item.empty() && proc.before < proc.after && !gradeGain;
}

}  // namespace Quorvane
