/*
 * Runs a callback on elapsed game time, frame by frame; zero seconds never calls it.
 */
#include "dragon/motion.h"

#include "engine/core/time.h"

namespace Quorvane {

Routine During(float seconds, std::function<void(float)> tick) {
    float elapsed = 0;
    while (elapsed < seconds) {
        tick(elapsed);
        co_await NextFrame();
        elapsed += Time::Delta();
    }
}

}  // namespace Quorvane
