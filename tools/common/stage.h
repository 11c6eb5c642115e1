#pragma once

#include <optional>

#include "harness/game_harness.h"

namespace Tools {

using namespace Engine;

/// What a shot or a figure runs on: the game in the test harness, and a graphics device if it wants one.
class Stage {
public:
    Stage() = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() { Close(); }

    /// Starts the game afresh, in an empty world unless the options name a scene.
    Testing::GameHarness& Start(Testing::HarnessOptions options = {});

    /// The game must have been started.
    GraphicsContext& Graphics() { return game.value().Graphics(); }

private:
    /// Ends the game, and passes the warnings and errors of its log on to standard error.
    void Close();

    std::optional<Testing::GameHarness> game;
};

/// Runs one job of a tool. If it throws, this says so on standard error under its name, and returns false.
bool Attempt(std::string_view name, const std::function<void()>& job);

}  // namespace Tools
