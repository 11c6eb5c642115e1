#include "engine/host/runtime.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/tasks.h"
#include "engine/core/time.h"
#include "engine/gui/gui_pass.h"
#include "engine/host/engine_components.h"
#include "engine/render/graphics.h"
#include "engine/render/overlay.h"

namespace Engine {

Runtime::Runtime(const RuntimeOptions& options) {
    Profile::Current() = options.profile;
    Time::Reset();
    Time::SetUtcMilliseconds(options.utcMilliseconds);
    Random::SeedProgram(options.seed);
    RegisterEngineComponents();
}

Runtime::~Runtime() {
    world.NotifyQuit();
    world.Clear();
    Task::WaitForAll();
    MainThread::DropPosted();
    Audio::Reset();
    GuiPass::Reset();
    Graphics::Reset();
    Resources::Clear();
}

void Runtime::Step(double realSeconds) {
    Time::Advance(realSeconds);
    Graphics::BeginFrame();
    Audio::BeginFrame(Time::UnscaledDelta());
    MainThread::RunPosted();
    world.RunPass(FramePass::Update);
    world.RunRoutines();
    world.RunPass(FramePass::Late);
    GuiPass::Run(world);
    GuiPass::Paint(Overlay::Current());
    world.FinishDestruction();
    world.FinishSceneChange();
    Audio::EndFrame();
}

}  // namespace Engine
