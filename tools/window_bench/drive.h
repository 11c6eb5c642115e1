#pragma once

#include <functional>
#include <map>
#include <string>

#include "common/child_process.h"
#include "window_bench/watched_window.h"

namespace Tools {

/// The real program in its window, driven by hand: each wait keeps watching the window and reading what the game
/// says, so that every picture and every ping is seen whatever the journey is doing. Times are seconds since the
/// process was started.
class Drive {
public:
    Drive(const std::string& program, const std::vector<std::string>& arguments,
          const std::vector<std::string>& settings);

    void Wait(double seconds);
    void WaitForLine(std::string_view line, double mostSeconds = 120);

    /// Waits for the picture's middle to go dark, and then to light up again.
    void WaitThroughBlack(double mostSeconds = 120);

    void Click() { window.Click(); }
    void Press(unsigned long keySymbol);
    void Hold(unsigned long keySymbol, bool down) { window.Hold(keySymbol, down); }

    /// Turns the view by that many pixels of mouse movement, evenly over the time given.
    void Turn(int dx, int dy, double seconds);

    void Mark(const std::string& name) { marks[name] = Now(); }
    double At(const std::string& name) const { return marks.at(name); }

    double Now() const;
    const WatchedWindow& Window() const { return window; }

    /// Ends the game.
    void Quit();

private:
    void WaitUntil(const std::function<bool()>& done, double mostSeconds, std::string_view what);
    void Pump(double mostSeconds);

    double started = 0;
    WatchedWindow window;
    ChildProcess game;
    std::string said;
    std::map<std::string, double> marks;
};

}  // namespace Tools
