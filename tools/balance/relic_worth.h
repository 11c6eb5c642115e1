#pragma once

#include <string_view>
#include <vector>

#include "model/run/campaign.h"

namespace Tools {

/// What a thoughtful player makes of a relic, from 0 to about 10, beside the other relics of the run.
double RelicWorth(std::string_view id, const Quorvane::RodedCampaign& run);

/// The relics that the rules know and that have no worth in the table yet.
std::vector<std::string_view> RelicsWithoutWorth();

}  // namespace Tools
