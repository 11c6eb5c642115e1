/*
 * Plays the penalty that fits the warning count: the eye's stare for 1, a slam against the wall
 * for 2 and the final judgement above that. Each penalty is a routine of its own that names its
 * stages as it goes, and Punish waits for it before announcing Resolved. A count of 0 or less
 * plays nothing and resolves at once.
 */
#include "dragon/body/dragon_eye.h"
#include "dragon/dragon_tribute.h"
#include "dragon/judgement/dragon_tail_death.h"
#include "dragon/motion.h"
#include "engine/audio/clip.h"
#include "engine/audio/source.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/scene_object.h"

namespace Quorvane {
namespace {

constexpr float kStareDelay = 0.75f;
constexpr float kGrowlVolume = 0.5f;
constexpr float kEyeOpenSeconds = 0.12f;
constexpr float kStareSeconds = 3;
constexpr float kEyeCloseSeconds = 0.22f;

constexpr float kWindUpSeconds = 1.9f;
constexpr float kDuckSeconds = 0.9f;
constexpr float kDuckGain = 0.2f;
constexpr float kShakeSeconds = 1.35f;
constexpr float kShortestAftermath = 0.9f;

// So much of the slam's clip counts as heard when the shaking ends.
constexpr float kSlamHeardSeconds = 1.27f;

constexpr float kDeathFadeSeconds = 0.85f;

void BringEyeToWindow(const RodedDragonTribute& dragon) {
    dragon.eye->SetLocalPosition(RodedDragonEye::StareLocalPosition);
    dragon.eye->SetLocalScale(RodedDragonEye::StareScale);
    if (dragon.eyeSurface) {
        dragon.eyeSurface->SetLocalScale(kUnitScale);
    }
    // Closed before it is switched on, so the eye does not appear open before the opening tween
    // starts.
    dragon.LivingEye()->SetReveal(0);
    dragon.eye->Owner().SetActive(true);
    // The voice copies the eye's world position, so the eye has to be placed first.
    dragon.voice->GetTransform().SetPosition(dragon.eye->Position());
}

Routine Stare(RodedDragonTribute& dragon) {
    co_await Wait(kStareDelay);
    dragon.Sound(dragon.growlClip, kGrowlVolume);
    BringEyeToWindow(dragon);
    const Handle eye = dragon.LivingEye();

    dragon.SetStage("EyeOpen");
    co_await Tween(kEyeOpenSeconds, [&](float progress) { eye->SetReveal(progress); });
    dragon.SetStage("EyeStare");
    eye->Express(RodedDragonMurmur::Mood::Threat);
    co_await Wait(kStareSeconds);
    dragon.SetStage("EyeClose");
    co_await Tween(kEyeCloseSeconds, [&](float progress) { eye->SetReveal(1 - progress); });
    eye->Owner().SetActive(false);
    // The reveal goes back to 1 only after the eye is switched off, so the change is not seen.
    eye->SetReveal(1);
}

// A shove that is over at once, and a trembling that lasts.
Pose ShakenBySlam(const Pose& view, float time) {
    // After 0.2 s the shove is down to about 5% and the trembling to 30%; by the end of the 1.35 s
    // shake both are close to nothing, so the return to the resting pose makes no visible jump.
    const float shove = std::exp(-15 * time);
    const auto tremble = [&](float rate) { return std::exp(-6 * time) * std::sin(rate * time); };
    return Jolted(view, {0.016f * tremble(47), 0.035f * shove + 0.012f * tremble(61), -0.095f * shove},
                  {1.2f * tremble(39) - 7 * shove, 0.8f * tremble(43), 1.7f * shove + 0.6f * tremble(57)});
}

Routine Slam(RodedDragonTribute& dragon) {
    dragon.SetStage("WallWindup");
    co_await Wait(kWindUpSeconds);
    dragon.wallImpact->clip = dragon.slamClip;
    dragon.wallImpact->Play();
    dragon.DuckAmbience(kDuckSeconds, kDuckGain);
    dragon.SetStage("WallImpact");
    if (dragon.debris) {
        dragon.debris->Play();
    }
    dragon.TailDeath().WallImpactFlicker();

    const Pose restingView = dragon.View().GetPose();
    co_await During(kShakeSeconds, [&](float time) { dragon.View().SetPose(ShakenBySlam(restingView, time)); });
    dragon.View().SetPose(restingView);
    // Waits out the rest of the clip: one of 3 s leaves 1.73 s. Without a clip, or with one
    // shorter than 2.17 s, the shortest aftermath of 0.9 s applies.
    const float clipSeconds = dragon.slamClip ? dragon.slamClip->Seconds() : 0;
    co_await Wait(std::max(kShortestAftermath, clipSeconds - kSlamHeardSeconds));
}

Routine FinalJudgement(RodedDragonTribute& dragon) {
    dragon.SetStage("FinalJudgement");
    co_await dragon.TailDeath().Play();
    dragon.SetStage("DeathFade");
    // The darkness stays at its last value and is not lifted here.
    co_await Tween(kDeathFadeSeconds, [&](float progress) { dragon.darkness = progress; });
}

}  // namespace

Routine RodedDragonTribute::Punish(int warning) {
    if (warning == 1) {
        co_await Stare(*this);
    } else if (warning == 2) {
        co_await Slam(*this);
    } else if (warning > 2) {
        co_await FinalJudgement(*this);
    }
    SetStage("Resolved");
}

}  // namespace Quorvane
