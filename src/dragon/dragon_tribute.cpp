/*
 * Holds what the dragon's sequences share: its sound sources, the eye, the gate, the tail's
 * judgement, the frozen view and the darkness. OnCreate builds these parts and ends with a reset,
 * so the object starts in the same rest state that later resets return to. DrawOverlay then layers
 * the wound, the black and the result over the scene.
 */
#include "dragon/dragon_tribute.h"

#include "dragon/body/dragon_eye.h"
#include "dragon/body/dragon_hand.h"
#include "dragon/judgement/dragon_tail_death.h"
#include "dragon/sound_source.h"
#include "dragon/tribute/tribute_gate.h"
#include "engine/effects/particle_system.h"
#include "engine/gui/gui.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "sound/audio.h"

namespace Quorvane {
namespace {

constexpr SoundSource kVoice{"Dragon voice", {0, 1.8f, 0.5f}, 0.85f, 1, 12, 0.82f};
constexpr SoundSource kWallImpact{"Dragon wall impact", {0, 1.8f, 0}, 0.08f, 3, 12, 0.7614f, "Zerur/Audio/WallSlam"};
constexpr SoundSource kApproach{"Dragon approaching beyond wall", {}, 0.25f, 6, 16, 1, "Zerur/Audio/DragonApproach"};
constexpr SoundSource kSnatch{"Dragon snatch displacement",      {0, 1.18f, -0.2f}, 0.55f, 3, 12, 0.63f,
                              "Zerur/Audio/DragonSnatchRecorded"};

constexpr float kRevealSeconds = 0.7f;

}  // namespace

void RodedDragonTribute::OnCreate() {
    if (eye) {
        livingEye = &eye->Owner().AddComponent<RodedDragonEye>();
        livingEye->Initialize(*this);
    }
    // The sources must exist before the reset below, which stops all four without a null check.
    // The same holds for the tail's judgement, which that reset dereferences.
    CreateSources();
    gate = &Owner().GetOrAddComponent<RodedTributeGate>();
    gate->Initialize();
    tailDeath = &Owner().AddComponent<RodedDragonTailDeath>();
    tailDeath->Initialize(*this);
    ResetPresentation();
}

void RodedDragonTribute::CreateSources() {
    voice = &kVoice.CreateUnder(GetTransform());
    wallImpact = &kWallImpact.CreateUnder(GetTransform());
    approach = &kApproach.CreateUnder(GetTransform());
    snatch = &kSnatch.CreateUnder(GetTransform());
    // A clip that came with the source replaces the authored slam clip, which stays as the
    // fallback. The tail's judgement plays slamClip too, so it follows this choice.
    if (wallImpact->clip) {
        slamClip = wallImpact->clip;
    }
}

RodedDragonEye* RodedDragonTribute::LivingEye() const {
    return livingEye.Get();
}

RodedDragonTailDeath& RodedDragonTribute::TailDeath() const {
    return *tailDeath;
}

RodedTributeGate& RodedDragonTribute::Gate() const {
    return *gate;
}

Transform& RodedDragonTribute::View() const {
    return room->view->GetTransform();
}

void RodedDragonTribute::ResetPresentation() {
    // Does nothing if no sequence holds the view. It precedes the tail's reset, which may then put
    // the player back where the judgement found them and has the last word on the pose.
    ReleaseView(false);
    tailDeath->ResetPresentation();
    result.Hide();
    darkness = 0;
    SetStage(kIdle);
    HideBody();
    StopEffects();
}

void RodedDragonTribute::ResetRunPresentation() {
    gate->ResetRun();
    ResetPresentation();
}

void RodedDragonTribute::HideBody() const {
    for (const Handle<Transform> part : {claw, eye}) {
        if (part) {
            part->Owner().SetActive(false);
        }
    }
    // The hand is looked up only if there is a claw, and is put to rest after the claw has been
    // deactivated.
    if (const auto* hand = claw ? claw->Owner().GetComponent<RodedDragonHand>() : nullptr) {
        hand->Rest();
    }
}

void RodedDragonTribute::StopEffects() const {
    for (const Handle<Light> light : {eyeLight, fireLight}) {
        if (light) {
            light->intensity = 0;
        }
    }
    for (const Handle<ParticleSystem> particles : {breath, roomFlames, debris}) {
        if (particles) {
            particles->StopAndClear();
        }
    }
    for (const Handle<AudioSource> source : {voice, wallImpact, approach, snatch}) {
        source->Stop();
    }
}

void RodedDragonTribute::Sound(const std::shared_ptr<AudioClip>& clip, float volume) const {
    // The voice is put back at its own place before each clip, so the sound comes from there even
    // if the source has been moved.
    voice->GetTransform().SetLocalPosition(kVoice.localPosition);
    voice->PlayOneShot(clip, volume);
}

void RodedDragonTribute::DuckAmbience(float seconds, float gain) const {
    if (room->sound) {
        room->sound->DuckAmbience(seconds, gain);
    }
}

Routine RodedDragonTribute::Reveal() {
    return Tween(kRevealSeconds, [this](float progress) { darkness = 1 - progress; });
}

void RodedDragonTribute::DrawOverlay() {
    // The wound is left out once the result shows. The black goes over the wound and the result
    // over both, so the result stays readable at full darkness.
    if (!ResultVisible()) {
        tailDeath->DrawWoundOverlay();
    }
    if (darkness > 0) {
        Gui::Fill(Gui::ScreenRect(), kBlack.WithAlpha(darkness));
    }
    result.Draw();
}

}  // namespace Quorvane
