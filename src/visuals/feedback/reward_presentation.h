#pragma once

#include "engine/core/math/color.h"
#include "workshop/workshop.h"

namespace Quorvane {

class RodedAnvilDisplay;
class RodedFeverPresentation;
class RodedRelicProcHUD;

/// Flashes the screen and kicks the camera for a blow's outcome, and then counts off the relics that fired, one by one.
class RodedRewardPresentation final : public Component {
public:
    void Initialize(Workshop& owner);

    void FeverStarted();

    /// A relic has acted outside a blow: as a sword was laid on the anvil, or as its fever ended.
    void RelicNotice(const RodedProc& proc);
    void DeferredProc(const RodedProc& proc);
    void Clear();

    /// Of the tally that is running, or of the last.
    int PresentedProcs() const { return presentedProcs; }

    void Update() override;
    void OnGui() override;

private:
    void Strike(const RodedStrikeResult& result);
    Routine Tally(RodedStrikeResult result);
    void Punch(float flashAlpha, float kick);

    Handle<Workshop> room;
    Handle<RodedAnvilDisplay> board;
    Handle<RodedRelicProcHUD> hud;
    Subscription strikes;
    RoutineId tally = RoutineId::None;
    float flash = 0;
    Color flashColor;
    int presentedProcs = 0;
};

}  // namespace Quorvane
