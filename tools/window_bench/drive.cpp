/*
 * Runs the game as a child process and plays it through its window. Every wait comes down to
 * WaitUntil, which tests its condition and calls Pump in turn, and Pump collects the game's output
 * and serves the window. Anything that takes time here should therefore go through Wait or
 * WaitUntil, or both go unattended meanwhile.
 */
#include "window_bench/drive.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <stdexcept>

#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

namespace Tools {
namespace {

constexpr double kKeyHeldSeconds = 0.06;
constexpr double kLongestSleep = 0.004;
constexpr float kDark = 0.02f;
constexpr double kLookSeconds = 0.02;
constexpr double kMoveSeconds = 1.0 / 60;

double Monotonic() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The class declares started first, then the window, then the game, so time zero lies before the
// process exists and the window is ready to watch it.
Drive::Drive(const std::string& program, const std::vector<std::string>& arguments,
             const std::vector<std::string>& settings)
    : started(Monotonic()), game(program, arguments, settings, ChildProcess::Piped::Errors) {}

double Drive::Now() const {
    return Monotonic() - started;
}

void Drive::Pump(double mostSeconds) {
    pollfd watched[] = {{window.Descriptor(), POLLIN, 0}, {game.Pipe(), POLLIN, 0}};
    // Rounding up keeps a wait of, say, 0.3 ms from becoming a timeout of 0, which would spin.
    poll(watched, 2, static_cast<int>(std::ceil(std::min(mostSeconds, kLongestSleep) * 1000)));
    if ((watched[1].revents & POLLIN) != 0) {
        char buffer[4096];
        if (const ssize_t count = read(game.Pipe(), buffer, sizeof buffer); count > 0) {
            said.append(buffer, count);
        }
    }
    // A closed pipe can still hold text. The end is reported only once nothing is left to read, so
    // the message has the game's last words.
    if ((watched[1].revents & POLLHUP) != 0 && (watched[1].revents & POLLIN) == 0) {
        throw std::runtime_error("The game ended while it was being played. It said:\n" + said);
    }
    window.Pump(game.Id(), Now());
}

void Drive::WaitUntil(const std::function<bool()>& done, double mostSeconds, std::string_view what) {
    const double until = Now() + mostSeconds;
    while (!done()) {
        if (Now() > until) {
            throw std::runtime_error(fmt::format("Waited in vain for {}. The game said:\n{}", what, said));
        }
        Pump(until - Now());
    }
}

void Drive::Wait(double seconds) {
    const double until = Now() + seconds;
    WaitUntil([&] { return Now() >= until; }, seconds + 1, "time to pass");
}

// Searches everything said since the start, so a text that has already appeared ends the wait at
// once.
void Drive::WaitForLine(std::string_view line, double mostSeconds) {
    WaitUntil([&] { return said.find(line) != std::string::npos; }, mostSeconds, fmt::format("\"{}\"", line));
}

// The picture is read back only now and then, since each reading holds up the display that the game presents to.
void Drive::WaitThroughBlack(double mostSeconds) {
    double lastLook = 0;
    // Starts out bright, so that darkness has to be seen in a real look before the first wait can
    // end.
    float brightness = 1;
    const auto look = [&] {
        if (Now() - lastLook >= kLookSeconds) {
            lastLook = Now();
            // A window that is not shown counts as dark.
            brightness = window.Shown() ? window.MiddleBrightness() : 0.0f;
        }
        return brightness;
    };
    WaitUntil([&] { return look() < kDark; }, mostSeconds, "the picture to go dark");
    WaitUntil([&] { return look() >= kDark; }, mostSeconds, "the picture to come back");
}

void Drive::Press(unsigned long keySymbol) {
    window.Hold(keySymbol, true);
    Wait(kKeyHeldSeconds);
    window.Hold(keySymbol, false);
}

void Drive::Turn(int dx, int dy, double seconds) {
    // Half a second gives 30 steps, so 300 pixels go as 10 per step. At least one step is made,
    // which also keeps a time of 0 from dividing by zero.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / kMoveSeconds)));
    for (int step = 0; step < steps; ++step) {
        window.MoveBy(dx / steps, dy / steps);
        Wait(kMoveSeconds);
    }
}

void Drive::Quit() {
    kill(game.Id(), SIGTERM);
    game.Succeeded();
}

}  // namespace Tools
