#pragma once

#include "engine/core/math/color.h"
#include "model/rules/sword_effects.h"

namespace Quorvane {

class RodedCampaign;
struct RodedEnhancementBalance;
struct SwordState;

namespace RodedEconomy {

/// Spends a full charge on a fever, in which the sword cannot break. Says whether one started.
bool StartFever(SwordState& sword, RodedCampaign& run, float now);

/// Ends a fever whose time is up, with the grade that "headless" gives. Says whether one ended.
bool FinishFever(SwordState& sword, const RodedCampaign& run, const RodedEnhancementBalance& balance, float now);

}  // namespace RodedEconomy

/// The timeline of a fever and the pace of the hammer. `now` is game time.
namespace RodedReworkRules {

inline constexpr float FeverDuration = 4;
inline constexpr float FeverVisualDuration = 3.8f;

/// A fever outlasts its show by this long, so that a blow begun as the show ends is still safe.
inline constexpr float FeverGrace = 0.2f;

inline bool Fever(const RodedSwordEffects& effects, float now) {
    return now < effects.feverUntil;
}

inline bool FeverVisible(const RodedSwordEffects& effects, float now) {
    return effects.feverUntil - now > FeverGrace;
}

/// Ends a fever whose time is up, with no reward. Says whether one ended.
bool Expire(RodedSwordEffects& effects, float now);

/// How far the show has got, from 0 to `FeverVisualDuration`, however long this fever lasts.
float FeverAge(const RodedSwordEffects& effects, float now);

/// The strength of the show at an age: full, then flickering out over its last second.
float FeverEnvelope(float age);
Color FeverColor(float age, float offset = 0);

/// The factor on the hammer's speed.
float Speed(const RodedCampaign& run, bool fever);

}  // namespace RodedReworkRules

}  // namespace Quorvane
