#include "app/components.h"

#include "engine/scene/component_registry.h"

namespace Quorvane {

void RegisterGameComponents() {}

}  // namespace Quorvane
