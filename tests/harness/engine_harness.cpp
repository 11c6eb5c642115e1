#include "harness/engine_harness.h"

#include <chrono>

#include "engine/core/io/tasks.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"

namespace Testing {

using namespace Engine;

namespace {

// Noon on 1 June 2026, in UTC.
constexpr std::int64_t kStartUtcMilliseconds = 1'780'315'200'000;
constexpr int kTappingFinger = -1;

// Steam is never running here, and the game is right to say so. The line stays in the log, but is not a problem.
void ExcuseAbsentSteam(CapturedLog& log) {
    std::erase(log.problems, "Quorvane Steam initialization detail: ClientConnection");
}

}  // namespace

bool FakeSystem::OpenAddress(const std::string& address) {
    openedAddresses.push_back(address);
    return true;
}

EngineHarness::EngineHarness(HarnessOptions given, Program program)
    : options(std::move(given)), program(std::move(program)) {
    if (options.dataFolder.empty()) {
        options.dataFolder = ownDataFolder.Path();
    }
    system.memoryMegabytes = options.memoryMegabytes;
    system.touchScreen = options.touchScreen;
    // Work held to a budget of real time comes out the same in every run.
    Time::SetWallClock([] { return Time::PreciseUnscaledNow(); });
    Start();
}

void EngineHarness::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        StepBy(options.frameSeconds);
    }
}

void EngineHarness::StepBy(double seconds) {
    DrawAwaitedFrame();
    ++framesRun;
    if (const std::optional<DisplayMode> request = Screen::TakeRequest()) {
        Screen::Report(*request);
    }
    Task::WaitForAll();
    const auto start = std::chrono::steady_clock::now();
    runtime->Step(seconds);
    if (options.drawEachFrame) {
        Graphics().DrawOffscreen();
    }
    longestFrame =
        std::max(longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    Task::WaitForAll();
    ExcuseAbsentSteam(log);
}

// A window draws each frame that it steps, and what the game asks to prepare is drawn only in such frames. Frames here
// are drawn on request, so one that a preparation waits on is drawn before the next is stepped, as a window would have
// drawn it. It is left out of the longest frame, which counts drawing only where each frame is drawn.
void EngineHarness::DrawAwaitedFrame() {
    if (graphics && Graphics::AwaitsDraw()) {
        graphics->DrawOffscreen();
    }
}

void EngineHarness::Run(double seconds) {
    Step(RoundToInt(seconds / options.frameSeconds));
}

bool EngineHarness::RunUntil(const std::function<bool()>& condition, double mostSeconds) {
    for (int framesLeft = RoundToInt(mostSeconds / options.frameSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0 || Graphics::PreparationStalled()) {
            return false;
        }
        Step();
    }
    return true;
}

void EngineHarness::PointAt(Vector2 position) {
    mouse = position;
    InputFeed::MoveMouse(mouse, {});
}

void EngineHarness::MoveMouseBy(Vector2 delta) {
    if (!Cursor::Locked()) {
        mouse += delta;
    }
    InputFeed::MoveMouse(mouse, delta);
}

void EngineHarness::Press(Key key) {
    Hold(key);
    Step();
    Release(key);
    Step();
}

void EngineHarness::Click(MouseButton button) {
    Hold(button);
    Step();
    Release(button);
    Step();
}

void EngineHarness::ClickAt(Vector2 position) {
    PointAt(position);
    Click();
}

void EngineHarness::Tap(Vector2 position) {
    FingerDown(kTappingFinger, position);
    Step();
    FingerUp(kTappingFinger);
    Step(2);
}

void EngineHarness::Resize(Resolution size, std::optional<Rect> safeArea) {
    Screen::Report({size, Screen::Mode()}, safeArea);
}

void EngineHarness::Restart() {
    Quit();
    ++options.seed;
    Start();
}

void EngineHarness::Start() {
    Screen::Report({options.screen});
    runtime.emplace(RuntimeOptions{
        .profile = {.platform = options.platform, .dataFolder = options.dataFolder, .assetFolder = options.assetFolder},
        .seed = options.seed,
        .utcMilliseconds = kStartUtcMilliseconds,
        .program = program,
        .services = &system});
    ExcuseAbsentSteam(log);
    if (!options.scene.empty()) {
        GetWorld().LoadScene(options.scene);
    }
}

}  // namespace Testing
