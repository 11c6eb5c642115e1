/*
 * Times a piece of work by running it repeatedly and taking the median, which a few slow runs
 * hardly move. Frame timing is built on the same loop.
 */
#include "bench/figure.h"

#include <algorithm>
#include <chrono>

#include "model/run/campaign.h"

namespace Tools {
namespace {

constexpr int kWarmUpRuns = 5;
constexpr int kTimedFrames = 60;

}  // namespace

double MedianMilliseconds(int runs, const std::function<void()>& work, const std::function<void()>& untimed) {
    using Clock = std::chrono::steady_clock;
    const auto prepare = [&] {
        if (untimed) {
            untimed();
        }
    };
    for (int run = 0; run < kWarmUpRuns; ++run) {
        prepare();
        work();
    }
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        prepare();
        const Clock::time_point start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    // An even count takes the upper of the two middle times: 200 runs give index 100. No runs at
    // all make at() throw.
    return times.at(times.size() / 2);
}

void PassOverDays(const Stage& stage, Quorvane::RodedCampaign& run, int firstDay, int day) {
    if (stage.Brief() && run.round == firstDay + 1) {
        // With firstDay 1 and day 10, round 2 becomes 10, and later calls no longer match. The
        // maximum keeps the run from going backwards.
        run.round = std::max(run.round, day);
    }
}

double FrameMilliseconds(Stage& stage, Testing::EngineHarness& game) {
    return MedianMilliseconds(kTimedFrames, [&] {
        game.Step();
        stage.Graphics().DrawOffscreen();
    });
}

}  // namespace Tools
