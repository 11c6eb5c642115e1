#pragma once

#include <cstdint>

#include "engine/core/profile.h"
#include "engine/host/program.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace Engine {

class SystemServices;

struct RuntimeOptions {
    Profile profile;
    std::uint64_t seed = 0;

    /// The calendar's time at the start, in milliseconds since 1970.
    std::int64_t utcMilliseconds = 0;

    Program program;

    /// May be null, and must otherwise outlive the runtime.
    SystemServices* services = nullptr;
};

/// The whole engine without a window: it sets every service up, runs frames in their fixed order, and leaves nothing
/// behind for the next one. Report the screen before making one. The program's window and the tests both drive one of
/// these.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Quits in good order: the quit callbacks, then the disable and destruction callbacks, then the last writes.
    ~Runtime();

    World& GetWorld() { return world; }

    void Step(double realSeconds);

    /// Between frames. Losing the focus also pauses a program that does not run in the background.
    void SetFocused(bool focused);
    void SetPaused(bool paused);

private:
    PhysicsWorld physics;
    World world;
    void (*unload)();
};

}  // namespace Engine
