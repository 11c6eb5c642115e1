#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/rules/draw.h"
#include "model/rules/sword_effects.h"

namespace Quorvane {

class RodedCampaign;
struct RodedEnhancementBalance;
struct SwordState;

/// One resolved blow, as the room announces it.
struct RodedStrikeResult {
    RodedStrikeResult() = default;

    /// Reads the rest from the sword, right after `RodedEconomy::Apply`.
    RodedStrikeResult(const SwordState& sword, RodedOutcome outcome, int gradeBefore, double valueBefore,
                      const RodedChances& chances, std::string effectsText = {});

    bool destroyed = false;
    std::vector<RodedProc> procs;
    std::string effects;
    int successStreak = 0;

    /// What was drawn. A destruction that a relic or a ward caught leaves `destroyed` false.
    RodedOutcome outcome = RodedOutcome::Destruction;
    int swordSerial = 0;
    int gradeBefore = 0;
    int gradeAfter = 0;

    /// How many blows in a row have had this outcome.
    int streak = 0;
    double valueBefore = 0;
    double valueAfter = 0;
    RodedChances chances;
};

namespace RodedEconomy {

/// Carries out an outcome and every relic that it sets off, and leaves the receipt in the sword's `effects.procs`.
/// `random` is drawn only for relics that are owned. A broken sword is left alone.
void Apply(SwordState& sword, RodedOutcome outcome, RodedCampaign& run, const RodedEnhancementBalance& balance,
           const RandomDraw& random, bool inFever);

/// Gives an untouched sword what broken ones have left to it. There is a proc to show when its grade or charge rose.
std::optional<RodedProc> PrimeSword(SwordState& sword, RodedCampaign& run, const RodedEnhancementBalance& balance);

/// Whether a relic added gold, as against grades or nothing.
bool IsValueProc(const RodedProc& proc);

}  // namespace RodedEconomy

}  // namespace Quorvane
