/*
 * Ties component types to the text names by which scene files and models refer to them. A single
 * function hands ComponentRegistry one type and one string after another, with no branch, no
 * result and no state of its own. Load in game.cpp calls it before it resets the statics, connects
 * the settings and boots the services. The compiler does not compare a string with its type, so
 * renaming a class leaves the name used in the data as it was until the string is edited too.
 */
#include "app/components.h"

#include "dragon/body/dragon_eye_visual.h"
#include "dragon/body/dragon_hand.h"
#include "dragon/body/dragon_tail_mesh.h"
#include "dragon/displays/dragon_warning_marks.h"
#include "dragon/displays/relic_vending.h"
#include "dragon/displays/round_calendar.h"
#include "dragon/displays/tear_calendar.h"
#include "dragon/displays/tribute_meter.h"
#include "dragon/dragon_tribute.h"
#include "dragon/merchant/ghost_looks.h"
#include "dragon/merchant/ghost_merchant.h"
#include "engine/audio/clip.h"
#include "engine/effects/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/volume.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"
#include "engine/text/font.h"
#include "engine/text/world_text.h"
#include "look/illustration_outline.h"
#include "look/illustration_style.h"
#include "look/ink_outline.h"
#include "look/mobile_memory.h"
#include "look/replaced_visuals.h"
#include "look/scene_look.h"
#include "look/visual_registration.h"
#include "room/room.h"
#include "scenes/review/evolution_preview.h"
#include "scenes/review/runeblade_preview.h"
#include "scenes/seaside/bootstrap.h"
#include "sound/audio.h"
#include "sword/rigs/citadel_presentation.h"
#include "sword/rigs/funerary_rig.h"
#include "sword/rigs/game_mounts.h"
#include "sword/rigs/runeblade_rig.h"
#include "sword/rigs/seafood_presentation.h"
#include "sword/rigs/world_tree_rig.h"
#include "sword/sword.h"
#include "sword/weapon_model.h"
#include "visuals/atmosphere/dressing.h"
#include "visuals/atmosphere/workshop_atmosphere.h"
#include "visuals/board/anvil_display.h"
#include "visuals/board/break_fragments.h"
#include "visuals/board/ticket_paper.h"
#include "visuals/relics/reactive_relic_visual.h"
#include "visuals/relics/relic_pulse_motion.h"
#include "workshop/first_person.h"
#include "workshop/interactable.h"
#include "workshop/item_slot.h"
#include "workshop/weapon_rack_slot.h"

namespace Quorvane {

// A test may run the game many times in one process, and Load comes here on each run, so the same
// pairs of type and name are added again each time. The names carry no namespace:
// Standalone::EvolutionRig goes in as "EvolutionRig". Two classes that share a name in different
// namespaces would therefore need different strings here.
void RegisterGameComponents() {
    ComponentRegistry::Add<DorezoStationsVisuals>("DorezoStationsVisuals");
    ComponentRegistry::Add<DorezoWorkshopVisuals>("DorezoWorkshopVisuals");
    ComponentRegistry::Add<OstrelIllustrationStyle>("OstrelIllustrationStyle");
    ComponentRegistry::Add<OstrelOutlineFeature>("OstrelOutlineFeature");
    ComponentRegistry::Add<ReroroOutlineFeature>("ReroroOutlineFeature");
    ComponentRegistry::Add<ReroroSceneLook>("ReroroSceneLook");
    ComponentRegistry::Add<RodedAnimeEdgeDetection>("RodedAnimeEdgeDetection");
    ComponentRegistry::Add<RodedMobileLodParts>("RodedMobileLodParts");
    // Besides being a component, this class has a static Reset, which ResetStatics calls on load
    // and again on unload. Registering the name does not replace that call.
    ComponentRegistry::Add<RodedMobileMeshMemory>("RodedMobileMeshMemory");
    ComponentRegistry::Add<RodedVisualRegistration>("RodedVisualRegistration");

    // This first-person component and OrnakFirstPerson below are separate types, so their names
    // must stay distinct for a scene to say which of them it means.
    ComponentRegistry::Add<Seaside::SeasideFirstPerson>("SeasideFirstPerson");
    ComponentRegistry::Add<Seaside::SeasideWalkthroughBootstrap>("SeasideWalkthroughBootstrap");
    ComponentRegistry::Add<Seaside::SeasideWalkthroughInput>("SeasideWalkthroughInput");

    ComponentRegistry::Add<GhostLanternFlame>("GhostLanternFlame");
    ComponentRegistry::Add<GhostMerchantAppearance>("GhostMerchantAppearance");
    ComponentRegistry::Add<MerchantOriginalPreview>("MerchantOriginalPreview");
    ComponentRegistry::Add<RodedDragonWarningMarks>("RodedDragonWarningMarks");
    ComponentRegistry::Add<RodedGhostMerchant>("RodedGhostMerchant");
    ComponentRegistry::Add<RodedRelicVending>("RodedRelicVending");
    ComponentRegistry::Add<RodedRoundCalendar>("RodedRoundCalendar");
    ComponentRegistry::Add<RodedTearCalendar>("RodedTearCalendar");
    ComponentRegistry::Add<RodedTributeMeter>("RodedTributeMeter");

    ComponentRegistry::Add<OrnakFirstPerson>("OrnakFirstPerson");
    ComponentRegistry::Add<OrnakRodedAudio>("OrnakRodedAudio");
    ComponentRegistry::Add<OrnakRodedInteractable>("OrnakRodedInteractable");
    ComponentRegistry::Add<OrnakSword>("OrnakSword");
    ComponentRegistry::Add<RodedReactiveRelicVisual>("RodedReactiveRelicVisual");
    ComponentRegistry::Add<RodedRelicPulseMotion>("RodedRelicPulseMotion");
    ComponentRegistry::Add<RodedWeaponEffect>("RodedWeaponEffect");
    ComponentRegistry::Add<RodedWeaponModel>("RodedWeaponModel");
    // From here on several types come from the namespaces Standalone, Seafood, WorldTree and
    // Funerary. The data names them by the last part alone.
    ComponentRegistry::Add<Standalone::EvolutionRig>("EvolutionRig");
    ComponentRegistry::Add<Standalone::CitadelPresentation>("CitadelPresentation");
    ComponentRegistry::Add<Seafood::SeafoodPresentation>("SeafoodPresentation");
    ComponentRegistry::Add<RodedAnvilDisplay>("RodedAnvilDisplay");
    ComponentRegistry::Add<RodedTicketPaper>("RodedTicketPaper");
    ComponentRegistry::Add<Standalone::RunebladeRig>("RunebladeRig");
    ComponentRegistry::Add<WorldTree::WorldTreeRig>("WorldTreeRig");
    ComponentRegistry::Add<Funerary::FuneraryRig>("FuneraryRig");
    // Evolution and Runeblade each have a rig, a game mount and a preview, and their strings
    // differ only in the ending. Swapping two of them would still compile, but a name in a scene
    // would then stand for the other type.
    ComponentRegistry::Add<Standalone::EvolutionGameMount>("EvolutionGameMount");
    ComponentRegistry::Add<Standalone::RunebladeGameMount>("RunebladeGameMount");
    ComponentRegistry::Add<Standalone::EvolutionPreview>("EvolutionPreview");
    ComponentRegistry::Add<Standalone::RunebladePreview>("RunebladePreview");
    ComponentRegistry::Add<OrnakItemSlot>("OrnakItemSlot");
    ComponentRegistry::Add<OrnakWeaponRackSlot>("OrnakWeaponRackSlot");
    ComponentRegistry::Add<LocalRotator>("LocalRotator");
    ComponentRegistry::Add<MeshRendererOrder>("MeshRendererOrder");
    ComponentRegistry::Add<MessengerWorkshopVisuals>("MessengerWorkshopVisuals");
    ComponentRegistry::Add<RodedWorkshopAtmosphere>("RodedWorkshopAtmosphere");
    ComponentRegistry::Add<OrnakRodedRoom>("OrnakRodedRoom");

    // RodedDragonEye searches for this component under the eye surface and, where a scene has
    // none, draws a painted quad instead.
    ComponentRegistry::Add<DorezoDragonEyeVisual>("DorezoDragonEyeVisual");
    ComponentRegistry::Add<RodedDragonHand>("RodedDragonHand");
    ComponentRegistry::Add<RodedDragonTailMesh>("RodedDragonTailMesh");
    ComponentRegistry::Add<RodedDragonTribute>("RodedDragonTribute");
}

}  // namespace Quorvane
