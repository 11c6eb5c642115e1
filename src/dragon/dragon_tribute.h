#pragma once

#include "dragon/frozen_view.h"
#include "dragon/result/result_screen.h"
#include "dragon/staged.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Quorvane {

class RodedDragonEye;
class RodedDragonTailDeath;
class RodedTributeGate;

/// The dragon behind the window. It only performs: the rules have decided before its sequences run, and the room runs
/// them one at a time, in game time. Its transform is the window's frame, with the room on the side of negative z.
class RodedDragonTribute final : public Component, public Staged {
public:
    Handle<Workshop> room;

    /// A direct child. It and the eye are deactivated except while a sequence shows them.
    Handle<Transform> claw;
    Handle<Transform> eye;
    Handle<Transform> eyeSurface;
    Handle<ParticleSystem> breath;
    Handle<ParticleSystem> roomFlames;
    Handle<ParticleSystem> debris;
    Handle<Light> eyeLight;
    Handle<Light> fireLight;
    std::shared_ptr<AudioClip> growlClip;
    std::shared_ptr<AudioClip> slamClip;
    ENGINE_FIELDS(RodedDragonTribute, room, claw, eye, eyeSurface, breath, roomFlames, debris, eyeLight, fireLight,
                  growlClip, slamClip)

    // What its sequences share.
    Handle<AudioSource> voice;
    Handle<AudioSource> wallImpact;
    Handle<AudioSource> approach;
    Handle<AudioSource> snatch;
    FrozenView frozenView;

    /// How much black is drawn over the scene, from 0 to 1.
    float darkness = 0;

    /// Null in a scene without an eye.
    RodedDragonEye* LivingEye() const;
    RodedDragonTailDeath& TailDeath() const;
    RodedTributeGate& Gate() const;

    /// Back to rest, with the view released and the result hidden. For a new run the bars are also mended.
    void ResetPresentation();
    void ResetRunPresentation();

    void FreezeView() { frozenView.Freeze(*room); }
    void ReleaseView(bool terminal) { frozenView.Release(terminal); }

    /// Turns the view to the window and has the claw take the swords, which are only hidden. The view stays frozen.
    Routine Collect(std::vector<Handle<OrnakSword>> swords);

    /// Footfalls beyond the wall, which shake the view and leave it as it was. The player must be disabled.
    Routine ApproachWindow();

    /// The first warning is the stare, the second the slam and any later one the final judgement.
    Routine Punish(int warning);

    /// Turns the view to the shop while `payout` runs, calls `reveal` to begin the next day, and turns back or has the
    /// merchant arrive. It throws what either of the two has thrown.
    Routine ShowShop(std::function<void()> reveal, Routine payout);

    /// Fades in from black.
    Routine Reveal();

    void ShowResult() { result.Show(); }
    bool ResultVisible() const { return result.Visible(); }
    bool CanContinue() const { return result.CanContinue(); }

    /// The wound, the darkness and the result. The room calls it last in its GUI pass.
    void DrawOverlay();

    /// Plays a clip from the dragon's throat.
    void Sound(const std::shared_ptr<AudioClip>& clip, float volume) const;
    void DuckAmbience(float seconds, float gain) const;
    Transform& View() const;

    void OnCreate() override;
    void Update() override { result.ReadInput(); }

private:
    void CreateSources();
    void HideBody() const;
    void StopEffects() const;

    Handle<RodedDragonEye> livingEye;
    Handle<RodedDragonTailDeath> tailDeath;
    Handle<RodedTributeGate> gate;
    ResultScreen result{*this};
};

}  // namespace Quorvane
