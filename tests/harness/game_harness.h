#pragma once

#include "app/game.h"
#include "harness/engine_harness.h"

namespace Testing {

/// The harness with the whole game loaded into it, just as the program loads it.
class GameHarness : public EngineHarness {
public:
    explicit GameHarness(HarnessOptions options = {}) : EngineHarness(std::move(options), Quorvane::GameProgram()) {}
};

}  // namespace Testing
