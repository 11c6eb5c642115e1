#include "app/components.h"

#include "engine/scene/component_registry.h"
#include "sound/audio.h"
#include "workshop/first_person.h"
#include "workshop/interactable.h"

namespace Quorvane {

void RegisterGameComponents() {
    ComponentRegistry::Add<OrnakFirstPerson>("OrnakFirstPerson");
    ComponentRegistry::Add<OrnakRodedAudio>("OrnakRodedAudio");
    ComponentRegistry::Add<OrnakRodedInteractable>("OrnakRodedInteractable");
}

}  // namespace Quorvane
