/*
 * Adds the room's helper components to the room's own object in three stages: input, interface and
 * feedback. Attach finds or creates each one and hands it the room, and the handles that others
 * need are kept in Companions. ClearStrikeFeedback later uses those handles, so it needs both the
 * interface and the feedback stage to have run.
 */
#include "room/companions.h"

#include "dragon/displays/contract_outlook.h"
#include "engine/scene/scene_object.h"
#include "interface/hud/mobile_hud.h"
#include "interface/menu/language_menu.h"
#include "interface/reward/reward_ui.h"
#include "interface/wallet/wallet_hud.h"
#include "look/interaction_outline.h"
#include "look/settings_runtime.h"
#include "platform/balance_telemetry.h"
#include "platform/steam/steam_achievements.h"
#include "room/room.h"
#include "visuals/atmosphere/visual_atmosphere.h"
#include "visuals/board/anvil_display.h"
#include "visuals/feedback/fever_presentation.h"
#include "visuals/feedback/impact_feedback.h"
#include "visuals/feedback/reward_presentation.h"
#include "visuals/notices/unlock_presentation.h"
#include "widgets/text/scene_localization.h"

namespace Quorvane {
namespace {

// A component that is already on the object is reused, but its Initialize still runs again. One
// without an Initialize that takes the room is only added.
template <class Companion>
Handle<Companion> Attach(OrnakRodedRoom& room) {
    Companion& companion = room.Owner().GetOrAddComponent<Companion>();
    if constexpr (requires { companion.Initialize(room); }) {
        companion.Initialize(room);
    }
    return &companion;
}

}  // namespace

void Companions::AddInput(OrnakRodedRoom& room) {
    Attach<RodedMobileHUD>(room);
    Attach<RodedSettingsRuntime>(room);
}

void Companions::AddInterface(OrnakRodedRoom& room) {
    notices = Attach<RodedUnlockPresentation>(room);
    Attach<RodedSteamAchievements>(room);
    menu = Attach<RodedLanguageMenu>(room);
    rewardUI = Attach<RodedRewardUI>(room);
    telemetry = Attach<RodedBalanceTelemetry>(room);
    Attach<RodedContractOutlook>(room);
    // This one is initialized with the displays instead of the room, so it does not go through
    // Attach. AddComponent does not look for an existing one either, so this stage should run once
    // for each room object.
    room.Owner().AddComponent<RodedSceneLocalization>().Initialize(room.displays);
    selection = Attach<RodedInteractionOutline>(room);
    rewards = Attach<RodedRewardPresentation>(room);
}

void Companions::AddFeedback(OrnakRodedRoom& room) {
    impactFeedback = Attach<RodedImpactFeedback>(room);
    Attach<RodedFeverPresentation>(room);
    Attach<RodedVisualAtmosphere>(room);
    wallet = Attach<RodedWalletHUD>(room);
}

void Companions::ClearStrikeFeedback(OrnakRodedRoom& room) const {
    rewards->Clear();
    impactFeedback->Clear();
    // Sound and the anvil display are optional here, unlike the two handles above.
    if (room.sound) {
        room.sound->ResetFeedback();
    }
    if (room.anvilDisplay) {
        room.anvilDisplay->ResetForRound();
    }
}

}  // namespace Quorvane
