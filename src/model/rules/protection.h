#pragma once

#include "model/rules/chances.h"

namespace Quorvane {

class RodedCampaign;
struct SwordState;

/// The first day's mercies: a sword cannot break before it has reached grade 5, and each gets one free rewind.
namespace RodedNoviceProtection {

bool EligibleDay(const RodedCampaign& run);

/// Whether it is at grade 5 or has ever been, even if nobody has noted it yet.
bool HasReachedFive(const SwordState& sword);
void ObserveGrade(SwordState& sword);

/// The outcome that the blow really has.
RodedOutcome Resolve(SwordState& sword, const RodedCampaign& run, RodedOutcome rolled);

/// Whether this sword's free rewind is still to be had.
bool CanOffer(const SwordState& sword, const RodedCampaign& run);

}  // namespace RodedNoviceProtection

namespace RodedRewindProtection {

/// The blow after a rewind cannot break the sword. It spends the protection whatever it drew.
RodedOutcome ResolveAndConsume(SwordState& sword, RodedOutcome rolled);

}  // namespace RodedRewindProtection

}  // namespace Quorvane
