#pragma once

#include "dragon/opening/dragon_dialogue.h"
#include "dragon/opening/furnace_dimmer.h"
#include "dragon/staged.h"

namespace Quorvane {

/// How a new run begins: the player wakes before the window, the dragon states its terms, and one of three relics is
/// taken from the vending machine. All but that choice can be skipped, and the run is saved on both sides of it.
class RodedOpeningTutorial final : public Component, public Staged {
public:
    static constexpr int kBeforeChoice = 1;
    static constexpr int kAfterChoice = 2;

    DragonDialogue dialogue;

    /// Plays it whole, or from the checkpoint `resume`. The scene needs a dragon.
    void Begin(Workshop& owner, int resume);
    void Skip();

    bool Active() const { return active; }
    bool CanSkip() const { return canSkip; }

    /// The player is on foot, and may take a relic.
    bool SelectingRelic() const { return selectingRelic; }

    void Update() override;
    void LateUpdate() override;
    void OnGui() override;
    void OnDisable() override;

private:
    Routine Opening();
    Routine Wake();
    Routine OpenDragonsEye();
    Routine ResumeOpening(int phase);
    Routine StarterChoice();
    Routine Checkpoint(int phase, float settleSeconds);
    Routine Finish(bool skipped);
    Routine MoveView(ViewPose to, float seconds);

    void Enter(std::string_view name);
    ViewPose StarterView() const;
    void SetPlayerFree(bool free) const;
    void ReturnHome() const;
    void ReleasePlayer();
    void RestoreEnvironment();

    Handle<Workshop> room;
    Handle<RodedDragonTribute> dragon;
    FurnaceDimmer furnace;
    RoutineId sequence = RoutineId::None;

    /// Where the player stood, and returns to.
    ViewPose home;
    bool playerEnabled = true;
    Vector3 eyePosition;
    Vector3 eyeScale;

    bool active = false;
    bool canSkip = false;
    bool selectingRelic = false;
    bool skipAfterChoice = false;
    bool finishing = false;

    /// How black the screen is, and how far the player's eyelids are open.
    float black = 1;
    float eyeOpen = 0;
};

}  // namespace Quorvane
