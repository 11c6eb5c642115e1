#include "engine/host/frame_clock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

void FrameClock::WaitForNextFrame(int framesPerSecond) {
    if (framesPerSecond <= 0) {
        return;
    }
    // Counting from the last deadline keeps oversleeping from adding up, but a late frame is never made up for.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
}

double FrameClock::Lap() {
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lapStart, now)).count();
}

}  // namespace Engine
