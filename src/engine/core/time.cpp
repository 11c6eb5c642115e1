/*
 * Holds the frame clocks in one value that `Advance` moves and the getters read. Sums are kept as
 * doubles and narrowed to float only on reading, so small steps are not lost in a long session.
 * `WallSeconds` stands apart: it asks the replacement clock or the steady clock, and `Reset` does
 * not touch that choice.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace Engine::Time {
namespace {

constexpr double kLongestGameFrame = 1.0 / 3;

struct Clocks {
    double game = 0;
    double real = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    std::int64_t utcAtStart = 0;
};

Clocks clocks;
std::function<double()> wallClock;

std::int64_t RealMilliseconds() {
    return static_cast<std::int64_t>(clocks.real * 1000);
}

}  // namespace

float Now() {
    return static_cast<float>(clocks.game);
}

float Delta() {
    return clocks.gameDelta;
}

float UnscaledNow() {
    return static_cast<float>(clocks.real);
}

float UnscaledDelta() {
    return clocks.realDelta;
}

double PreciseNow() {
    return clocks.game;
}

double PreciseUnscaledNow() {
    return clocks.real;
}

double WallSeconds() {
    if (wallClock) {
        return wallClock();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::function<double()> SetWallClock(std::function<double()> clock) {
    return std::exchange(wallClock, std::move(clock));
}

std::int64_t UtcMilliseconds() {
    return clocks.utcAtStart + RealMilliseconds();
}

float Scale() {
    return clocks.scale;
}

void SetScale(float scale) {
    // Zero stops game time, and negative scales become zero. With 0 as its first argument,
    // `std::max` turns NaN into 0 too.
    clocks.scale = std::max(0.0f, scale);
}

std::int64_t Frame() {
    return clocks.frame;
}

void Reset() {
    // Also returns the scale to 1 and clears the calendar's offset, so `SetUtcMilliseconds` must
    // be called again.
    clocks = {};
}

void Advance(double realSeconds) {
    // The cap comes before the scale: a frame of 2 seconds at scale 2 moves game time by 2/3 and
    // real time by 2.
    const double gameSeconds = std::min(realSeconds, kLongestGameFrame) * clocks.scale;
    clocks.game += gameSeconds;
    clocks.real += realSeconds;
    clocks.gameDelta = static_cast<float>(gameSeconds);
    clocks.realDelta = static_cast<float>(realSeconds);
    ++clocks.frame;
}

void SetUtcMilliseconds(std::int64_t now) {
    // Stores the UTC time at which real time was zero. Given 1,000,000 at 2.5 seconds it keeps
    // 997,500, so half a second later the calendar reads 1,000,500.
    clocks.utcAtStart = now - RealMilliseconds();
}

}  // namespace Engine::Time
