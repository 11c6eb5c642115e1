#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/runtime.h"
#include "engine/input/application.h"
#include "engine/input/input_feed.h"
#include "engine/input/screen.h"
#include "engine/render/graphics_context.h"
#include "support/captured_log.h"
#include "support/folders.h"

namespace Testing {

struct HarnessOptions {
    /// A name in "scenes/", or nothing for an empty world.
    std::string scene;
    Engine::Platform platform = Engine::Platform::Desktop;
    std::uint64_t seed = 1;
    Engine::Resolution screen{1280, 720};
    double frameSeconds = 1.0 / 60;
    std::string assetFolder = ShippedAssetFolder();

    /// A folder to take the place of the harness's own empty one, such as one with saves laid out in it.
    std::string dataFolder;
    int memoryMegabytes = 8192;
    bool touchScreen = false;

    /// Draws every frame off screen, as a window would, and counts the drawing in the longest frame.
    bool drawEachFrame = false;
};

/// Stands in for the operating system, and notes what was asked of it.
struct FakeSystem final : Engine::SystemServices {
    std::string clipboard;
    std::vector<std::string> openedAddresses;
    int memoryMegabytes = 0;
    bool touchScreen = false;

    void SetClipboard(const std::string& text) override { clipboard = text; }
    bool OpenAddress(const std::string& address) override;
    int MemoryMegabytes() const override { return memoryMegabytes; }
    bool HasTouchScreen() const override { return touchScreen; }
};

/// Runs the engine with no window, at a fixed step. Background tasks end between frames, so the same script and seed
/// always give the same run. There can be one at a time. Positions are screen pixels from the bottom left.
class EngineHarness {
public:
    explicit EngineHarness(HarnessOptions options = {}, Engine::Program program = {});

    void Step(int frames = 1);

    /// One frame of another length, such as a hitch.
    void StepBy(double seconds);

    /// These count real time, which goes on at any time scale. `RunUntil` is false when the time ran out first, or as
    /// soon as the preparation of pictures stalls, as it does on a device that the harness does not own and so never
    /// draws with.
    void Run(double seconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double mostSeconds = 30);

    /// These only change what the next frame will see.
    void Hold(Engine::Key key) { Engine::InputFeed::SetKey(key, true); }
    void Release(Engine::Key key) { Engine::InputFeed::SetKey(key, false); }
    void Hold(Engine::MouseButton button) { Engine::InputFeed::SetButton(button, true); }
    void Release(Engine::MouseButton button) { Engine::InputFeed::SetButton(button, false); }
    void PointAt(Engine::Vector2 position);
    void MoveMouseBy(Engine::Vector2 delta);
    void FingerDown(int finger, Engine::Vector2 position) { Engine::InputFeed::BeginTouch(finger, position); }
    void FingerMove(int finger, Engine::Vector2 position) { Engine::InputFeed::MoveTouch(finger, position); }
    void FingerUp(int finger) { Engine::InputFeed::EndTouch(finger); }

    /// Whole gestures: a frame down and a frame up. A tap then runs the frame in which the game acts on it.
    void Press(Engine::Key key);
    void Click(Engine::MouseButton button = Engine::MouseButton::Left);
    void ClickAt(Engine::Vector2 position);
    void Tap(Engine::Vector2 position);

    void SetFocused(bool focused) { runtime->SetFocused(focused); }
    void SetPaused(bool paused) { runtime->SetPaused(paused); }
    void Resize(Engine::Resolution size, std::optional<Engine::Rect> safeArea = {});

    /// Ends the program in good order. Only the log, the data folder and `Restart` are of use afterwards.
    void Quit() { runtime.reset(); }

    /// Quits, and starts again on the same data folder with the next seed, as a new launch would have another.
    void Restart();

    /// Draws the last frame on request, with no display. The device is made on first use, so other tests need none.
    /// Once there is one, a frame that the game's preparation of pictures waits on is drawn before the next is stepped,
    /// so that a loading screen ends as it does in the window.
    Engine::GraphicsContext& Graphics() { return graphics ? *graphics : graphics.emplace(); }

    /// Over all launches.
    int FramesRun() const { return framesRun; }

    /// In seconds of wall time, since this was last asked.
    double TakeLongestFrame() { return std::exchange(longestFrame, 0); }

    Engine::World& GetWorld() { return runtime->GetWorld(); }
    const FakeSystem& System() const { return system; }

    /// Every line logged so far, and the warnings and errors among them, which a sound run leaves empty.
    const std::vector<std::string>& LogLines() const { return log.lines; }
    const std::vector<std::string>& Problems() const { return log.problems; }

private:
    void Start();
    void DrawAwaitedFrame();

    HarnessOptions options;
    Engine::Program program;
    CapturedLog log;
    TemporaryFolder ownDataFolder;
    FakeSystem system;
    Engine::Vector2 mouse;
    int framesRun = 0;
    double longestFrame = 0;
    std::optional<Engine::Runtime> runtime;
    std::optional<Engine::GraphicsContext> graphics;
};

}  // namespace Testing
