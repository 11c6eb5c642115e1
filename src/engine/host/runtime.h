#pragma once

#include <cstdint>

#include "engine/core/profile.h"
#include "engine/scene/world.h"

namespace Engine {

struct RuntimeOptions {
    Profile profile;
    std::uint64_t seed = 0;

    /// The calendar's time at the start, in milliseconds since 1970.
    std::int64_t utcMilliseconds = 0;
};

/// The whole engine without a window: it sets every service up, runs frames in their fixed order, and leaves nothing
/// behind for the next one. The program's window and the tests both drive one of these.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Quits in good order: the quit callbacks, then the disable and destruction callbacks, then the last writes.
    ~Runtime();

    World& GetWorld() { return world; }

    void Step(double realSeconds);

private:
    World world;
};

}  // namespace Engine
