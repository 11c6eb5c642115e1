#pragma once

#include <cstddef>
#include <functional>

#include "quorvane.h"

namespace Quorvane {

/// Where a rule gets its luck: each call gives a uniform number from 0 to 1.
using RandomDraw = std::function<double()>;

/// A draw from the generator that is saved with the run.
double SharedDraw();

/// One of `count` positions, each as likely as the next. `count` must not be 0.
std::size_t DrawIndex(const RandomDraw& random, std::size_t count);

}  // namespace Quorvane
