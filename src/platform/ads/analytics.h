#pragma once

#include <string_view>

/// The game's use of the kit's analytics. Without consent it does nothing, and it never throws.
namespace Quorvane::Services::RodedAnalytics {

/// True when events can now be captured.
bool TryInitialize();

void AdShown(std::string_view impressionId, std::string_view scenario);

}  // namespace Quorvane::Services::RodedAnalytics
