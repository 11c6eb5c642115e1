/*
 * Starts and ends a fever, and works out how its show looks and how fast the hammer goes.
 * StartFever sets feverUntil, the field by which Fever judges whether one is running. FinishFever
 * relies on Expire to clear that field, so each fever is rewarded once. For the show, FeverAge
 * turns game time into an age that FeverEnvelope and FeverColor take.
 */
#include "model/rules/fever.h"

#include "model/rules/blow/receipt.h"
#include "model/rules/economy.h"
#include "model/rules/owned_relics.h"
#include "model/rules/sword_state.h"
#include "model/rules/sword_value.h"
#include "model/run/campaign.h"

namespace Quorvane {
namespace {

// The show gutters like a dying lamp: it blinks ever faster, is lit for less of each blink, and dims.
constexpr float kFlickerAge = 2.8f;
constexpr float kBlinkRate = 7;
// The phase grows by the square of time, so the rate is 7 + 6t blinks a second: 7 at first, 13
// after one second.
constexpr float kBlinkQuickening = 3;
constexpr float kFirstLitShare = 0.72f;
// The lit share of a blink falls from 0.72 to 0.16 over one second.
constexpr float kLitShareLoss = 0.56f;
constexpr float kDimming = 0.55f;

constexpr float kHueTurnsPerSecond = 0.72f;
constexpr float kSaturation = 0.88f;

}  // namespace

bool RodedEconomy::StartFever(SwordState& sword, RodedCampaign& run, float now) {
    RodedSwordEffects& effects = sword.effects;
    if (sword.broken || !effects.FullyCharged() || RodedReworkRules::Fever(effects, now)) {
        return false;
    }
    const OwnedRelics owned(run);
    effects.charge = effects.feverEndBonus = effects.bellowsHits = 0;
    effects.feverExtension = 0;
    effects.feverGlassUsed = false;
    effects.feverStartGrade = sword.grade;
    // Four seconds, or seven with both relics.
    effects.feverDuration =
        RodedReworkRules::FeverDuration + owned.Bonus("everwick", 2.0f) + owned.Bonus("redglass", 1.0f);
    effects.feverStarted = now;
    effects.feverUntil = now + effects.feverDuration;
    effects.feverActivations = Increment(effects.feverActivations);
    run.feverEvents = Increment(run.feverEvents);
    return true;
}

bool RodedEconomy::FinishFever(SwordState& sword, const RodedCampaign& run, const RodedEnhancementBalance& balance,
                               float now) {
    RodedSwordEffects& effects = sword.effects;
    if (!RodedReworkRules::Expire(effects, now)) {
        return false;
    }
    // Cleared even when no grade is given, so that an earlier fever's bonus does not linger.
    effects.feverEndBonus = 0;
    if (!sword.broken && run.Owns("headless")) {
        const int gradeBefore = sword.grade;
        Receipt(sword, balance).AddGrade("headless", 1);
        // The new grade may bring a relic's factor with it, as a struck one does.
        RefreshValue(sword, run, balance);
        // Measured, not assumed to be 1, so it tells what the sword really gained.
        effects.feverEndBonus = sword.grade - gradeBefore;
    }
    return true;
}

namespace RodedReworkRules {

// A feverUntil of 0 means there is no fever to end, so a second call returns false.
bool Expire(RodedSwordEffects& effects, float now) {
    if (effects.feverUntil <= 0 || Fever(effects, now)) {
        return false;
    }
    effects.feverUntil = 0;
    effects.bellowsHits = 0;
    return true;
}

// Stretches the show over the fever's length less the grace. In a 7-second fever with 3.6 seconds
// left, 3.4 have passed, and 3.4 x 3.8 / 6.8 gives an age of 1.9.
float FeverAge(const RodedSwordEffects& effects, float now) {
    const float duration = std::max(FeverDuration, effects.feverDuration);
    const float elapsed = std::max(0.0f, duration - (effects.feverUntil - now));
    return elapsed * FeverVisualDuration / (duration - FeverGrace);
}

float FeverEnvelope(float age) {
    if (age < 0 || age >= FeverVisualDuration) {
        return 0;
    }
    if (age < kFlickerAge) {
        return 1;
    }
    const float t = age - kFlickerAge;
    // Half a second into the flicker the phase is 3.5 + 0.75 = 4.25, so the blink stands at 0.25.
    // That is below the lit share of 0.44, and the strength is 0.725.
    const float blink = Repeat(kBlinkRate * t + kBlinkQuickening * t * t, 1);
    return blink < kFirstLitShare - kLitShareLoss * Clamp01(t) ? 1 - kDimming * t : 0;
}

Color FeverColor(float age, float offset) {
    return Color::FromHsv(Repeat(kHueTurnsPerSecond * age + offset, 1), kSaturation, 1);
}

// Bonuses add up and do not multiply. "bellows" counts in a fever and "loop" outside one, so
// "speed" with "bellows" gives 1.45 in a fever.
float Speed(const RodedCampaign& run, bool fever) {
    const OwnedRelics owned(run);
    return 1 + owned.Bonus("speed", 0.15f) + (fever ? owned.Bonus("bellows", 0.3f) : owned.Bonus("loop", 0.2f));
}

}  // namespace RodedReworkRules

}  // namespace Quorvane
