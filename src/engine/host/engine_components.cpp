#include "engine/host/engine_components.h"

#include "engine/scene/component_registry.h"

namespace Engine {

void RegisterEngineComponents() {}

}  // namespace Engine
