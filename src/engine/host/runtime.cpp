#include "engine/host/runtime.h"

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/tasks.h"
#include "engine/core/time.h"
#include "engine/host/engine_components.h"
#include "engine/render/graphics.h"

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
    Graphics::Reset();
    Resources::Clear();
}

void Runtime::Step(double realSeconds) {
    Time::Advance(realSeconds);
    Graphics::BeginFrame();
    MainThread::RunPosted();
    world.RunPass(FramePass::Update);
    world.RunRoutines();
    world.RunPass(FramePass::Late);
    world.RunPass(FramePass::Gui);
    world.FinishDestruction();
    world.FinishSceneChange();
}

}  // namespace Engine
