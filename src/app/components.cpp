#include "app/components.h"

#include "engine/scene/component_registry.h"
#include "sound/audio.h"
#include "sword/sword.h"
#include "sword/weapon_model.h"
#include "workshop/first_person.h"
#include "workshop/interactable.h"

namespace Quorvane {

void RegisterGameComponents() {
    ComponentRegistry::Add<OrnakFirstPerson>("OrnakFirstPerson");
    ComponentRegistry::Add<OrnakRodedAudio>("OrnakRodedAudio");
    ComponentRegistry::Add<OrnakRodedInteractable>("OrnakRodedInteractable");
    ComponentRegistry::Add<OrnakSword>("OrnakSword");
    ComponentRegistry::Add<RodedWeaponEffect>("RodedWeaponEffect");
    ComponentRegistry::Add<RodedWeaponModel>("RodedWeaponModel");
}

}  // namespace Quorvane
