#pragma once

#include <string>

namespace Engine {

/// What a runtime runs. The default is the bare engine.
struct Program {
    std::string name;
    std::string version;

    /// Runs once the engine's services stand, before the first scene.
    void (*load)() = [] {};

    /// Runs once every object is gone and every background task has ended.
    void (*unload)() = [] {};
};

}  // namespace Engine
