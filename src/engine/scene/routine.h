#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

enum class Clock { Game, Real };

/// Names a started routine. It is never reused, so stopping one that has ended does nothing.
enum class RoutineId : std::uint64_t { None };

/// Where a started routine stands, and what it waits for.
struct RoutineProgress {
    std::coroutine_handle<> innermost;
    std::int64_t pausedInFrame = 0;
    Clock clock = Clock::Game;
    double until = 0;
};

/// A sequence that runs over many frames. Making one does nothing: give it to `Component::StartRoutine`, or `co_await`
/// it inside another, which costs no frame and passes its exceptions up.
///
/// Take arguments by value and scene things by handle, and never make a capturing lambda a coroutine. Within a
/// `co_await` expression a lambda may capture only references and trivial values: GCC 12 destroys the others twice.
class [[nodiscard]] Routine {
public:
    // NOLINTBEGIN(readability-identifier-naming): the language names these.
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame ended) const noexcept { return ended.promise().caller; }
    };

    struct promise_type {
        RoutineProgress* progress = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    struct Nested {
        Frame frame;

        bool await_ready() const { return !frame; }
        Frame await_suspend(Frame caller) const {
            frame.promise().caller = caller;
            frame.promise().progress = caller.promise().progress;
            return frame;
        }
        void await_resume() const {
            if (frame && frame.promise().error) {
                std::rethrow_exception(frame.promise().error);
            }
        }
    };
    // NOLINTEND(readability-identifier-naming)

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) {
            frame.destroy();
        }
    }

    Nested operator co_await() && { return {frame}; }

private:
    friend class RoutineRunner;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What `NextFrame`, `Wait` and `WaitReal` give. Every pause lasts until the next frame at least.
class [[nodiscard]] RoutinePause {
public:
    RoutinePause(Clock clock, float seconds) : clock(clock), seconds(seconds) {}

    // NOLINTBEGIN(readability-identifier-naming)
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
    // NOLINTEND(readability-identifier-naming)

private:
    Clock clock;
    float seconds;
};

/// Frames go on at time scale 0.
inline RoutinePause NextFrame() {
    return {Clock::Real, 0};
}

inline RoutinePause Wait(float gameSeconds) {
    return {Clock::Game, gameSeconds};
}

inline RoutinePause WaitReal(float realSeconds) {
    return {Clock::Real, realSeconds};
}

/// Looks once per frame, and costs none when `condition` already holds.
Routine WaitUntil(std::function<bool()> condition);

enum class Ease { Smooth, Linear };

/// Calls `tick` with 0 at once, with the progress in each later frame, and with exactly 1 at the end.
/// With no time to fill there is only that last call.
Routine Tween(float seconds, std::function<void(float)> tick, Ease ease = Ease::Smooth, Clock clock = Clock::Game);

}  // namespace Engine
