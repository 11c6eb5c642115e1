#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math/maths.h"
#include "quorvane.h"

namespace Quorvane {

/// How a rig's flourish swells from 0 to 1 and dies away.
struct BurstEnvelope {
    float cutOffSeconds;
    float riseSeconds;
    float decayRate;

    float At(float age) const {
        if (age >= cutOffSeconds) {
            return 0;
        }
        const float rise = std::sin(Clamp01(age / riseSeconds) * kPi / 2);
        return rise * std::exp(-decayRate * std::max(age - riseSeconds, 0.0f));
    }
};

}  // namespace Quorvane
