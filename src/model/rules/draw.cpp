/*
 * Draws numbers from the shared generator and turns a draw into an index.
 */
#include "model/rules/draw.h"

#include "engine/core/random.h"

namespace Quorvane {

double SharedDraw() {
    return Random::Shared().Value();
}

std::size_t DrawIndex(const RandomDraw& random, std::size_t count) {
    const int index = std::max(0, FloorToInt(random() * static_cast<double>(count)));
    // A draw of exactly 1 would give `count` itself, one past the end.
    return std::min(static_cast<std::size_t>(index), count - 1);
}

}  // namespace Quorvane
