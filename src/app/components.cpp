#include "app/components.h"

#include "engine/scene/component_registry.h"
#include "workshop/first_person.h"
#include "workshop/interactable.h"

namespace Quorvane {

void RegisterGameComponents() {
    ComponentRegistry::Add<OrnakFirstPerson>("OrnakFirstPerson");
    ComponentRegistry::Add<OrnakRodedInteractable>("OrnakRodedInteractable");
}

}  // namespace Quorvane
