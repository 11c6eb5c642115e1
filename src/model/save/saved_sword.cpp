#include "model/save/saved_sword.h"

#include <algorithm>

#include "engine/core/data/record_copy.h"
#include "engine/core/time.h"

namespace Quorvane {
namespace {

constexpr int kLastNoviceGrade = 4;

/// What passes unchanged between a sword and its record, in either direction.
template <class From, class To>
void CopyRuleState(const From& from, To& to) {
    to.serial = from.serial;
    to.parkedSupply = from.parkedSupply;
    to.supplyLandingSlot = from.supplyLandingSlot;
    to.grade = from.grade;
    to.strikes = from.strikes;
    to.resultStreak = from.resultStreak;
    to.visualParent = from.visualParent;
    to.visualBranch = from.visualBranch;
    to.highestVisualGrade = from.highestVisualGrade;
    to.value = from.value;
    to.worldTree = from.worldTree;
    to.seafood = from.seafood;
    to.funerary = from.funerary;
    to.heated = from.heated;
    to.broken = from.broken;
    to.rewindNextStrikeProtected = from.rewindNextStrikeProtected;
    to.debugSpawned = from.debugSpawned;
    to.lastOutcome = from.lastOutcome;
    to.element = from.element;
    to.effects = SavedCopy(from.effects);
}

/// What either side has spent stays spent.
template <class From, class To>
void MergeProtections(const From& from, To& to) {
    to.noviceReachedFive |= from.noviceReachedFive || std::max(from.grade, from.highestVisualGrade) > kLastNoviceGrade;
    to.noviceRewindUsed |= from.noviceRewindUsed;
    to.noviceRewindPending = from.noviceRewindPending && !to.noviceRewindUsed;
    to.adReforgeUsed |= from.adReforgeUsed;
    to.adReforgeOffered |= from.adReforgeOffered || to.adReforgeUsed;
}

}  // namespace

RodedSavedSword RodedSavedSword::Capture(const SwordState& sword) {
    RodedSavedSword saved;
    CopyRuleState(sword, saved);
    MergeProtections(sword, saved);
    saved.place = sword.place;
    saved.feverRemaining = std::max(0.0f, sword.effects.feverUntil - Time::Now());
    return saved;
}

void RodedSavedSword::Apply(SwordState& sword) const {
    CopyRuleState(*this, sword);
    MergeProtections(*this, sword);
    sword.effects.feverUntil = feverRemaining > 0 ? Time::Now() + feverRemaining : 0;
}

}  // namespace Quorvane
