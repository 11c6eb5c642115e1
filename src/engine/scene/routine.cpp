/*
 * Supplies the pause and two routines built on it. A pause records its own frame and due time in
 * the progress that nested routines share, so the runner resumes the innermost one.
 */
#include "engine/scene/routine.h"

#include "engine/core/math/maths.h"
#include "engine/core/time.h"

namespace Engine {

void RoutinePause::await_suspend(Routine::Frame frame) const {
    const double now = clock == Clock::Game ? Time::PreciseNow() : Time::PreciseUnscaledNow();
    *frame.promise().progress = {frame, Time::Frame(), clock, now + seconds};
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) {
        co_await NextFrame();
    }
}

Routine Tween(float seconds, std::function<void(float)> tick, Ease ease, Clock clock) {
    float elapsed = 0;
    while (elapsed < seconds) {
        tick(ease == Ease::Smooth ? SmoothStep(elapsed / seconds) : elapsed / seconds);
        co_await NextFrame();
        // With 1 second and steps of 0.4, a linear tween ticks 0, 0.4, 0.8, then 1.
        elapsed += clock == Clock::Game ? Time::Delta() : Time::UnscaledDelta();
    }
    tick(1);
}

}  // namespace Engine
