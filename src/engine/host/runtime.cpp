/*
 * Sets up the engine's shared services, runs single frames over them and takes them down again.
 * The constructor resets the services before the program's load runs. Step advances time first,
 * since audio and physics are handed its deltas, and leaves destruction and scene changes until
 * the passes are over. The destructor ends objects and tasks before it resets what they may still
 * use.
 */
#include "engine/host/runtime.h"

#include "engine/audio/audio.h"
#include "engine/core/io/preferences.h"
#include "engine/core/io/resources.h"
#include "engine/core/io/tasks.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/gui/gui_pass.h"
#include "engine/host/engine_components.h"
#include "engine/input/application.h"
#include "engine/input/input_feed.h"
#include "engine/input/screen.h"
#include "engine/render/graphics.h"

namespace Engine {

Runtime::Runtime(const RuntimeOptions& options) : unload(options.program.unload) {
    Profile::Current() = options.profile;
    Time::Reset();
    Time::SetUtcMilliseconds(options.utcMilliseconds);
    Random::SeedProgram(options.seed);
    Preferences::Reset();
    Application::Reset(options.program.name, options.program.version, options.services);
    RegisterEngineComponents();
    options.program.load();
}

Runtime::~Runtime() {
    world.NotifyQuit();
    world.Clear();
    // Waiting comes before dropping, so whatever is posted up to the end of the last task is
    // dropped too.
    Task::WaitForAll();
    MainThread::DropPosted();
    unload();
    Audio::Reset();
    GuiPass::Reset();
    Graphics::Reset();
    Resources::Clear();
    InputFeed::Reset();
    Screen::Reset();
    Application::Reset({}, {}, nullptr);
}

void Runtime::Step(double realSeconds) {
    Time::Advance(realSeconds);
    Graphics::BeginFrame();
    Audio::BeginFrame(Time::UnscaledDelta());
    MainThread::RunPosted();
    InputFeed::BeginFrame();
    physics.Step(Time::Delta());
    world.RunPass(FramePass::Update);
    world.RunRoutines();
    world.RunPass(FramePass::Late);
    GuiPass::Run(world);
    world.FinishDestruction();
    world.FinishSceneChange();
    Audio::EndFrame();
}

void Runtime::SetFocused(bool focused) {
    if (focused == Application::Focused()) {
        return;
    }
    // A key let go while another window has the focus sends no event here, so it would seem held.
    if (!focused) {
        InputFeed::ReleaseAll();
    }
    Application::ReportFocused(focused);
    world.NotifyFocus(focused);
    // Gaining the focus always resumes; losing it pauses only a program that does not run in the
    // background.
    SetPaused(!focused && !Application::RunsInBackground());
}

void Runtime::SetPaused(bool paused) {
    if (paused == Application::Paused()) {
        return;
    }
    if (paused) {
        InputFeed::ReleaseAll();
    }
    Application::ReportPaused(paused);
    world.NotifyPause(paused);
}

}  // namespace Engine
