#pragma once

#include "dragon/judgement/player_fall.h"
#include "dragon/judgement/power_failure.h"
#include "dragon/judgement/wall_breakup.h"
#include "dragon/staged.h"

namespace Quorvane {

class RodedDragonTribute;

/// The final judgement: the lamps die, and the dragon's tail comes through the left wall. Its positions are those of
/// the workshop scene, where that wall stands near x = -2.9.
class RodedDragonTailDeath final : public Component, public Staged {
public:
    /// After all else that sets the lamps.
    static constexpr int kPriority = 500;
    static constexpr float SweepDuration = 0.62f;

    void Initialize(RodedDragonTribute& owner);

    /// It leaves the room dark and wrecked and the player on the floor, until the next reset.
    Routine Play();
    bool Active() const { return active; }

    /// The player may walk from the start of the judgement until the tail strikes.
    bool FreeMovement() const { return freeMovement; }
    int DynamicPieces() const { return breakup.DynamicPieces(); }

    /// Has the lamps flicker after a slam. The judgement is not disturbed by it.
    void WallImpactFlicker();
    void DrawWoundOverlay() const { wound.Draw(); }
    void ResetPresentation();

    void LateUpdate() override { power.lamps.ApplyLights(); }
    void OnDestroy() override { Destroy(breakup.Fragments()); }

private:
    void CreateTail();
    void CreateSounds();

    void FreePlayer();
    Routine FreeSilence();
    Routine RisingGrowl();
    Routine BreachWarning();
    Routine TailSweep();
    void Breach();
    void PoseTail(float progress) const;
    PlayerFall StrikePlayer();
    void MoveDebris(Vector3 position) const;
    void RestorePlayer();

    Handle<Workshop> room;
    Handle<RodedDragonTribute> dragon;
    Handle<SceneObject> tail;
    Handle<AudioSource> growl;
    Handle<AudioSource> impact;
    Handle<AudioSource> wind;
    std::shared_ptr<AudioClip> swish;
    Handle<Light> impactRim;
    Pose debrisHome;

    PowerFailure power;
    WallBreakup breakup;
    WoundOverlay wound;
    RoutineId warningFlicker = RoutineId::None;

    /// The view as the judgement found it, until a reset has given it back.
    std::optional<ViewPose> restoreView;
    bool active = false;
    bool freeMovement = false;
};

}  // namespace Quorvane
