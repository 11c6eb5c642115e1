#pragma once

#include "engine/core/handle.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakRodedRoom;
class RodedBalanceTelemetry;
class RodedImpactFeedback;
class RodedInteractionOutline;
class RodedLanguageMenu;
class RodedOpeningTutorial;
class RodedRewardPresentation;
class RodedRewardUI;
class RodedStarterRelicLight;
class RodedUnlockPresentation;
class RodedWalletHUD;

/// The components that the room adds to its own object as it starts. Their order matters, because those that listen to
/// strikes are called in the order in which they subscribed.
struct Companions {
    Handle<RodedInteractionOutline> selection;
    Handle<RodedLanguageMenu> menu;
    Handle<RodedRewardUI> rewardUI;
    Handle<RodedWalletHUD> wallet;
    Handle<RodedRewardPresentation> rewards;
    Handle<RodedImpactFeedback> impactFeedback;
    Handle<RodedUnlockPresentation> notices;
    Handle<RodedBalanceTelemetry> telemetry;

    // These two come later, and only in a run that has an opening.
    Handle<RodedOpeningTutorial> opening;
    Handle<RodedStarterRelicLight> starterLight;

    void AddInput(OrnakRodedRoom& room);
    void AddInterface(OrnakRodedRoom& room);
    void AddFeedback(OrnakRodedRoom& room);

    /// Ends whatever is still being shown or heard of the last blow.
    void ClearStrikeFeedback(OrnakRodedRoom& room) const;
};

}  // namespace Quorvane
