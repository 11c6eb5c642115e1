#pragma once

#include <array>
#include <string_view>

#include "sound/audio.h"

namespace Quorvane {

struct CueSettings {
    std::string_view name;
    float gain;
    float spatialBlend;
};

/// In the order of `OrnakRodedAudio::Cue`.
inline constexpr std::array<CueSettings, OrnakRodedAudio::kCueCount> kCues{{
    {"RelicAcquire", 0.68f, 0.25f},
    {"ShopReroll", 0.64f, 0.25f},
    {"WardArm", 0.64f, 0},
    {"ElementSelect", 0.38f, 0},
    {"SwordLift", 0.46f, 0.25f},
    {"SwordSet", 0.46f, 0.25f},
    {"SwordDamage", 0.48f, 0.25f},
    {"TributeBell", 0.64f, 0.55f},
    {"SwordFeed", 0.72f, 0.25f},
    {"RelicDiscard", 0.58f, 0.25f},
    {"ChalkUse", 0.52f, 0.25f},
    {"PowderUse", 0.50f, 0.25f},
    {"StarCharge", 0.44f, 0.25f},
    {"RewindUse", 0.48f, 0.25f},
    {"MenuClick", 0.35f, 0},
    {"MenuOpen", 0.32f, 0},
    {"MenuClose", 0.32f, 0},
    {"ActionDenied", 0.40f, 0.25f},
    {"IncenseFade", 0.50f, 0.25f},
    {"ContractStamp", 0.48f, 0.25f},
    {"AngrySwordThrow", 0.72f, 0.25f},
    {"AngrySwordImpact", 0.78f, 0.25f},
}};

}  // namespace Quorvane
