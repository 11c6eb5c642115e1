#pragma once

#include <functional>

#include "harness/game_harness.h"

namespace Testing {

/// From a launch, goes through every page of the menu and of the reward dialog that this platform has, and through the
/// states of play that change the hints. `look` is called with a name while each is on the screen.
void TourPages(GameHarness& harness, const std::function<void(const std::string& page)>& look);

}  // namespace Testing
