#pragma once

#include <cstdint>
#include <functional>

/// The only place where time enters the game. Every clock moves once per frame, by what the host (or a test) says has
/// passed, and stands still during the frame. Main thread only.
namespace Engine::Time {

/// Game time in seconds. It follows the time scale, and a very long frame counts as a third of a second.
float Now();
float Delta();

/// Real time in seconds since the start.
float UnscaledNow();
float UnscaledDelta();

/// The same two clocks at full precision, for spans that must stay exact after days of play.
double PreciseNow();
double PreciseUnscaledNow();

/// Seconds on the wall clock, which moves during a frame too. It is only for holding a frame's work to a budget of real
/// time, never for what the game decides or shows.
double WallSeconds();

/// For a host or test that wants the same work done in every run: replaces the wall clock, or with null puts it back.
/// Returns the clock that it replaces, null for the wall clock itself.
std::function<double()> SetWallClock(std::function<double()> clock);

/// The calendar's time, in milliseconds since 1970 began in UTC.
std::int64_t UtcMilliseconds();

/// A new scale takes effect with the next frame.
float Scale();
void SetScale(float scale);

/// The number of the current frame; 0 before the first.
std::int64_t Frame();

/// For the host: puts every clock back to zero, starts a frame, and keeps the calendar in step with the world's.
void Reset();
void Advance(double realSeconds);
void SetUtcMilliseconds(std::int64_t now);

}  // namespace Engine::Time
