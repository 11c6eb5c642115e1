#pragma once

#include "common/listed.h"
#include "common/stage.h"

namespace Quorvane {
class RodedCampaign;
}

namespace Tools {

/// One line of scripts/bench. Any file under tools/bench adds its own, with the unit in the name:
///
///     const Figure kIdleStep("idle_step_ms", [](Stage& stage) {
///         Testing::GameHarness& game = stage.Start({.scene = "workshop"});
///         return MedianMilliseconds(200, [&] { game.Step(); });
///     });
using Figure = Listed<double(Stage&)>;

/// How long `work` takes, as the median of that many runs after a few to warm up. `untimed`, when given, runs before
/// each of them and is left out of the time.
double MedianMilliseconds(int runs, const std::function<void()>& work, const std::function<void()>& untimed = {});

/// The same for a whole frame of the game, stepped and drawn.
double FrameMilliseconds(Stage& stage, Testing::EngineHarness& game);

/// On a brief stage, once the run is a day past `firstDay`, makes that day `day`, so that the days between are not
/// played. Call it before each thing that the player does.
void PassOverDays(const Stage& stage, Quorvane::RodedCampaign& run, int firstDay, int day);

}  // namespace Tools
