#pragma once

#include <chrono>

namespace Engine {

/// Measures real frames and holds them to a rate.
class FrameClock {
public:
    /// Sleeps until the next frame is due at `framesPerSecond`, or not at all for 0.
    void WaitForNextFrame(int framesPerSecond);

    /// The seconds since the last lap.
    double Lap();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lapStart = Clock::now();
    Clock::time_point due = lapStart;
};

}  // namespace Engine
