#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct _XDisplay;

namespace Tools {

/// The game's window on an X display, seen from outside as a player's desktop sees it: each picture that reaches the
/// screen, and how long the game takes to answer a ping, which it can only do while it handles events. Input is
/// typed into it through the display's test extension, as if by hand. Times are seconds on the monotonic clock.
class WatchedWindow {
public:
    /// The display of `DISPLAY`. Throws when there is none, or it lacks the damage or test extension.
    WatchedWindow();
    WatchedWindow(const WatchedWindow&) = delete;
    WatchedWindow& operator=(const WatchedWindow&) = delete;
    ~WatchedWindow();

    /// The connection's descriptor, to wait on beside other things.
    int Descriptor() const;

    /// Handles what the display has sent, looks for the window of process `owner` until it is shown, and pings it at a
    /// steady pace once it is.
    void Pump(int owner, double now);
    bool Shown() const { return window != 0; }

    /// When each picture arrived.
    const std::vector<double>& Pictures() const { return pictures; }

    /// The longest that a ping has waited for its answer, counting one still unanswered at `now`.
    double LongestUnanswered(double now) const;

    /// The mean brightness of a line across the middle of the window, from 0 to 1.
    float MiddleBrightness() const;

    /// The pointer is put in the middle of the window before a click, so that the game has it.
    void Click();
    void Tap(unsigned long keySymbol);
    void Hold(unsigned long keySymbol, bool down);
    void MoveBy(int dx, int dy);

private:
    struct Ping {
        double sent = 0;
        std::optional<double> answered;
    };

    void Find(int owner);
    void Handle(double now);
    void SendPing(double now);
    void Flush() const;

    _XDisplay* display = nullptr;
    unsigned long root = 0;
    unsigned long window = 0;
    unsigned long damage = 0;
    int damageEventBase = 0;
    unsigned long protocols = 0;
    unsigned long pingAtom = 0;
    unsigned long pidAtom = 0;
    int width = 0;
    int height = 0;
    std::vector<double> pictures;
    std::vector<Ping> pings;
};

}  // namespace Tools
