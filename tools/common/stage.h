#pragma once

#include <optional>

#include "harness/game_harness.h"

namespace Tools {

using namespace Engine;

/// What a shot or a figure runs on: the game in the test harness, and a graphics device if it wants one.
class Stage {
public:
    /// A brief stage is the one that CI runs: see `Rounds`.
    explicit Stage(bool brief = false) : brief(brief) {}
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() { Close(); }

    /// Starts the game afresh, in an empty world unless the options name a scene.
    Testing::GameHarness& Start(Testing::HarnessOptions options = {});

    /// The game must have been started.
    GraphicsContext& Graphics() { return game.value().Graphics(); }

    /// `many` as a rule, and `few` on a brief stage. The brief form shows only that a figure or a shot can still be
    /// had: it takes the same path through the game, with the fewest rounds, frames or days that still go all of it,
    /// so its figures are no measure of anything.
    int Rounds(int few, int many) const { return brief ? few : many; }
    bool Brief() const { return brief; }

private:
    /// Ends the game, and passes the warnings and errors of its log on to standard error.
    void Close();

    bool brief;
    std::optional<Testing::GameHarness> game;
};

/// Runs one job of a tool. If it throws, this says so on standard error under its name, and returns false.
bool Attempt(std::string_view name, const std::function<void()>& job);

}  // namespace Tools
