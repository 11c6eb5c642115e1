#pragma once

namespace Engine {

/// Gives scene files and models the names of the engine's own components.
void RegisterEngineComponents();

}  // namespace Engine
