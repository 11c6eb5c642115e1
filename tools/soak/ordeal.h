#pragma once

#include "common/listed.h"
#include "common/stage.h"

namespace Tools {

/// How hard an ordeal tries, and where its chance comes from. A failure can be had again with the same seed.
struct Effort {
    bool brief = false;
    std::uint64_t seed = 1;

    int Rounds(int few, int many) const { return brief ? few : many; }
};

/// One way of breaking the game on purpose. It says what it went through, or throws at the first thing that broke.
using Ordeal = Listed<std::string(const Effort&)>;

template <class... Arguments>
void Demand(bool holds, fmt::format_string<Arguments...> otherwise, Arguments&&... arguments) {
    if (!holds) {
        throw std::runtime_error(fmt::format(otherwise, std::forward<Arguments>(arguments)...));
    }
}

}  // namespace Tools
