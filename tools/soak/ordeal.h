#pragma once

#include <chrono>

#include "common/listed.h"
#include "common/stage.h"

namespace Tools {

/// How hard an ordeal tries, and where its chance comes from. A failure can be had again with the same seed.
struct Effort {
    using Clock = std::chrono::steady_clock;

    bool brief = false;
    std::uint64_t seed = 1;

    /// An ordeal that has not done all its rounds by then stops after the one it is in, and says how many it did.
    Clock::time_point deadline = Clock::time_point::max();

    int Rounds(int few, int many) const { return brief ? few : many; }
    bool OutOfTime() const { return Clock::now() >= deadline; }
};

/// One way of breaking the game on purpose. It says what it went through, or throws at the first thing that broke.
using Ordeal = Listed<std::string(const Effort&)>;

/// The game that the kills ordeal starts in a process of its own, and kills.
[[noreturn]] void PlayUntilKilled(const std::string& dataFolder, std::uint64_t seed);

template <class... Arguments>
void Demand(bool holds, fmt::format_string<Arguments...> otherwise, Arguments&&... arguments) {
    if (!holds) {
        throw std::runtime_error(fmt::format(otherwise, std::forward<Arguments>(arguments)...));
    }
}

}  // namespace Tools
