#pragma once

#include "quorvane.h"

namespace Quorvane {

class OwnedRelics;
class RodedCampaign;
struct RodedEnhancementBalance;
struct SwordState;

namespace RodedEconomy {

/// What the sword's base value comes to at a grade, before flat gains and multipliers.
double Basis(const SwordState& sword, const RodedEnhancementBalance& balance, int grade);

/// What the sword is worth now, in whole gold.
double Value(const SwordState& sword, const RodedEnhancementBalance& balance);

/// Brings a whole sword's `value` and `peak` up to date with its grade and the relics of the run.
void RefreshValue(SwordState& sword, const RodedCampaign& run, const RodedEnhancementBalance& balance);
void RefreshValue(SwordState& sword, const RodedCampaign& run, const RodedEnhancementBalance& balance,
                  const OwnedRelics& owned);

/// Brings effects saved under older rules to the present ones. It does nothing a second time.
void MigrateSword(SwordState& sword);

}  // namespace RodedEconomy

}  // namespace Quorvane
