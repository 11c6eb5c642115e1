/*
 * Turns a rolled destruction into a hold while a protection applies, and passes other outcomes
 * through. The novice rule depends on the day and on a lasting mark in the sword; the rewind rule
 * depends on a flag that one blow uses up.
 */
#include "model/rules/protection.h"

#include <utility>

#include "model/rules/sword_state.h"
#include "model/run/campaign.h"

namespace Quorvane {
namespace {

constexpr int kFirstUnprotectedGrade = 5;

RodedOutcome Spared(RodedOutcome rolled) {
    return rolled == RodedOutcome::Destruction ? RodedOutcome::Hold : rolled;
}

}  // namespace

bool RodedNoviceProtection::EligibleDay(const RodedCampaign& run) {
    return run.round == 1 && !run.finished && !run.settled;
}

bool RodedNoviceProtection::HasReachedFive(const SwordState& sword) {
    // The mark keeps the answer true after the sword drops below 5 again.
    return sword.noviceReachedFive || std::max(sword.grade, sword.highestVisualGrade) >= kFirstUnprotectedGrade;
}

void RodedNoviceProtection::ObserveGrade(SwordState& sword) {
    sword.noviceReachedFive = HasReachedFive(sword);
}

RodedOutcome RodedNoviceProtection::Resolve(SwordState& sword, const RodedCampaign& run, RodedOutcome rolled) {
    // Noted before the check, so a sword now at grade 5 loses its protection on this very blow.
    ObserveGrade(sword);
    return EligibleDay(run) && !sword.noviceReachedFive ? Spared(rolled) : rolled;
}

bool RodedNoviceProtection::CanOffer(const SwordState& sword, const RodedCampaign& run) {
    return EligibleDay(run) && !sword.noviceRewindUsed;
}

RodedOutcome RodedRewindProtection::ResolveAndConsume(SwordState& sword, RodedOutcome rolled) {
    // The exchange clears the flag on any roll, not just on a destruction.
    return std::exchange(sword.rewindNextStrikeProtected, false) ? Spared(rolled) : rolled;
}

}  // namespace Quorvane
