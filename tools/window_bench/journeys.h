#pragma once

#include <functional>
#include <span>
#include <string>

#include "window_bench/drive.h"

namespace Tools {

/// A way into the game that players take, from the launch on. `Prepare` lays out the data folder beforehand, with the
/// game in the test harness; `Play` then takes the real program along it, and marks "strike" at the title's blow,
/// "play" at the first picture after the title's black and, where it goes through an arrival, "arrival".
struct Journey {
    std::string name;
    std::string what;
    std::function<void(const std::string& dataFolder)> Prepare;
    std::function<void(Drive&)> Play;
};

std::span<const Journey> Journeys();

}  // namespace Tools
