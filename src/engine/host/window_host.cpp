/*
 * Runs a program in a real window until it asks to quit. Each turn of Host::Run carries out the
 * game's requests, drains SDL's events, steps the runtime unless paused, presents a stale picture
 * and then waits. While paused, the loop turns slowly and draws only after a window event. The
 * quit request is checked between turns, so the turn in which it arrives is finished first.
 */
#include "engine/host/window_host.h"

#include <chrono>
#include <random>

#include <SDL.h>

#include "engine/audio/device.h"
#include "engine/core/time.h"
#include "engine/host/frame_clock.h"
#include "engine/host/input_events.h"
#include "engine/host/runtime.h"
#include "engine/host/window.h"
#include "engine/input/application.h"

namespace Engine {
namespace {

constexpr int kLooksPerSecondWhilePaused = 15;

class SdlServices final : public SystemServices {
public:
    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    // SDL hands the address to the system's opener as one argument, with no shell in between.
    bool OpenAddress(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }
    int MemoryMegabytes() const override { return SDL_GetSystemRAM(); }
    bool HasTouchScreen() const override { return SDL_GetNumTouchDevices() > 0; }
};

std::int64_t UtcMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::uint64_t Entropy() {
    std::random_device source;
    // The generator gives 32 bits a call, so two calls make the 64-bit seed.
    return std::uint64_t{source()} << 32 | source();
}

class Host {
public:
    Host(const Program& program, const Profile& profile)
        : window(program.name),
          runtime({.profile = profile,
                   .seed = Entropy(),
                   .utcMilliseconds = UtcMilliseconds(),
                   .program = program,
                   .services = &services}) {}

    void Run(const std::string& scene) {
        runtime.GetWorld().LoadScene(scene);
        AudioDevice audio;
        // Made after the scene is loaded, so the first lap leaves out the loading time.
        FrameClock clock;
        while (!Application::QuitRequested()) {
            window.FollowGame();
            HandleEvents();
            audio.SetSuspended(Application::Paused());
            // The time that passes in a pause never reaches the game.
            const double seconds = clock.Lap();
            if (!Application::Paused()) {
                Step(seconds);
            }
            if (std::exchange(pictureStale, false)) {
                window.Present();
            }
            // At 15 looks a second, a resume is noticed within about 67 ms. A target of 0 or less
            // does not wait here at all.
            clock.WaitForNextFrame(Application::Paused() ? kLooksPerSecondWhilePaused : Screen::TargetFrameRate());
        }
    }

private:
    void Step(double seconds) {
        window.ReportSize();
        runtime.Step(seconds);
        // Set after the step, for the next frame; the runtime got its first value when it was
        // made.
        Time::SetUtcMilliseconds(UtcMilliseconds());
        pictureStale = true;
    }

    void HandleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            switch (event.type) {
                case SDL_QUIT:
                    Application::Quit();
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                case SDL_APP_DIDENTERFOREGROUND:
                    runtime.SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
                    break;
                case SDL_DISPLAYEVENT:
                    window.ReportDisplay();
                    break;
                case SDL_WINDOWEVENT:
                    HandleWindowEvent(event.window.event);
                    break;
                default:
                    // What is clicked or scrolled in a paused game must not pile up for the moment it resumes.
                    if (!Application::Paused()) {
                        FeedInputEvent(event, window);
                    }
            }
        }
    }

    void HandleWindowEvent(int kind) {
        // Even in a pause, a window that was uncovered or resized needs its last frame drawn
        // again. The game hears of a new size only at the next Step.
        pictureStale = true;
        if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST) {
            runtime.SetFocused(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
        } else if (kind == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
            window.ReportDisplay();
        }
    }

    // The order matters: the runtime is given a pointer to the services and needs the screen
    // reported, which the window's constructor does, so both come before it. Destruction runs in
    // reverse, so the runtime ends while the window and the services still exist.
    SdlServices services;
    Window window;
    Runtime runtime;
    bool pictureStale = false;
};

}  // namespace

void RunInWindow(const Program& program, const Profile& profile, const std::string& scene) {
    Host(program, profile).Run(scene);
}

}  // namespace Engine
