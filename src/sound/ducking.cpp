/*
 * Merges overlapping ducks into one end time and one target gain, which Advance approaches a
 * little each frame.
 */
#include "sound/ducking.h"

#include "engine/core/math/maths.h"
#include "engine/core/time.h"
#include "quorvane.h"

namespace Quorvane {
namespace {

constexpr float kDipPerSecond = 18;
constexpr float kRecoveryPerSecond = 2.5f;

}  // namespace

// The latest end and the lowest gain win: 0.5 for one second, then 0.8 for three, holds 0.5 for
// all three.
void Ducking::Duck(float seconds, float gain) {
    duckUntil = std::max(duckUntil, Time::PreciseNow() + seconds);
    duckAmount = std::min(duckAmount, gain);
}

void Ducking::Release() {
    duckUntil = 0;
    duckAmount = 1;
}

void Ducking::Advance() {
    if (Time::PreciseNow() >= duckUntil) {
        duckAmount = 1;
    }
    const float speed = duckAmount < ambienceGain ? kDipPerSecond : kRecoveryPerSecond;
    ambienceGain = MoveTowards(ambienceGain, duckAmount, speed * Time::Delta());
}

}  // namespace Quorvane
