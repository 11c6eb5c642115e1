#pragma once

#include <string_view>

#include "model/run/campaign.h"

namespace Tools {

/// What a thoughtful player makes of a relic, from 0 to about 10, beside the other relics of the run.
double RelicWorth(std::string_view id, const Quorvane::RodedCampaign& run);

}  // namespace Tools
