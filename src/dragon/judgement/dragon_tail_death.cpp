/*
 * Plays the last judgement as one routine: silence, a rising growl with stuttering lamps, a power
 * cut, a warning, and then the tail's sweep, which strikes the player by arithmetic and not by
 * physics. The power, breakup and wound members each keep their own state, and the stages here
 * drive them. Lamp levels set by the stages are applied in LateUpdate. Initialize must run before
 * all else, and a reset undoes what Play has left behind.
 */
#include "dragon/judgement/dragon_tail_death.h"

#include "dragon/dragon_tribute.h"
#include "dragon/motion.h"
#include "dragon/sound_source.h"
#include "engine/audio/clip.h"
#include "engine/audio/filters.h"
#include "engine/core/log.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "sound/synthesis.h"
#include "workshop/first_person.h"

namespace Quorvane {
namespace {

constexpr SoundSource kGrowl{"Tail / rising throat", {}, 0.25f, 4, 16};
constexpr SoundSource kImpact{"Tail / masonry impact", {}, 0.12f, 4, 16};
constexpr SoundSource kWind{"Tail / displaced air", {}, 0.85f, 4, 16};
constexpr Vector3 kBehindWall{-3, 1.6f, -0.7f};
constexpr Vector3 kWindPosition{-3.05f, 1.6f, -0.2f};
constexpr float kGrowlCutoff = 1450;
constexpr float kSwishSeconds = 0.36f;

constexpr float kDuckSeconds = 16;
constexpr float kDuckGain = 0.1f;
constexpr float kFreeSilenceSeconds = 2;
constexpr float kPowerCutSeconds = 0.3f;
constexpr float kDeadSilenceSeconds = 2.15f;
constexpr float kWarningSeconds = 0.35f;
constexpr float kWreckingSeconds = 2.35f;
constexpr float kFallenSeconds = 0.65f;

constexpr Vector3 kFirstCrack{-2.9f, 1.8f, -0.2f};
constexpr int kFirstCrackChips = 7;
constexpr Vector3 kFirstGlow{-2.55f, 1.8f, -0.4f};
constexpr Vector3 kBreachDust{-2.7f, 1.7f, -0.6f};
constexpr float kBreachLighting = 0.18f;
constexpr float kDustTime = 0.19f;
constexpr float kEarliestHit = 0.22f;

constexpr Vector3 kTailScale{1.15f, 1.08f, 1.16f};
constexpr float kTailReach = 1.05f;

float TailX(float progress) {
    return Lerp(-5.8f, 6.8f, progress);
}

float TailYaw(float progress) {
    return Lerp(-34, 36, progress);
}

// The tail's front is its centre, shifted by its yaw for the depth of the point, plus its reach.
// Halfway through, the centre is at x 0.5, so a point at z -0.2 counts as reached up to x 1.55.
bool TailHasReached(Vector3 point, float progress) {
    return point.x <= TailX(progress) + std::sin(TailYaw(progress) * kDegreesToRadians) * (point.z + 0.2f) + kTailReach;
}

std::shared_ptr<AudioClip> AirPressure() {
    using namespace Synthesis;
    // The fixed seed makes the noise the same each time the clip is built.
    Random random(831);
    Smoother rush{.share = 0.07f};
    const auto wave = [&](float time) {
        const float swell = Arch(time / kSwishSeconds);
        return swell * swell * (0.7f * rush.Follow(WhiteNoise(random)) + 0.12f * Sine(43, time));
    };
    return std::make_shared<AudioClip>("Tail air pressure",
                                       Sample(CeilToInt(kSwishSeconds * kHalfRate), kHalfRate, wave), kHalfRate);
}

}  // namespace

void RodedDragonTailDeath::Initialize(RodedDragonTribute& owner) {
    // Both handles come first, because CreateSounds reads the growl clip through the dragon and
    // the power needs the room.
    dragon = &owner;
    room = owner.room;
    if (owner.debris) {
        // The resting pose is kept here because the judgement moves the shared debris to the left
        // wall. The reset puts it back.
        debrisHome = owner.debris->GetTransform().LocalPose();
    }
    CreateTail();
    CreateSounds();
    power.Initialize(*room, GetTransform());

    impactRim = &CreateObject("Tail / momentary impact rim", &GetTransform()).AddComponent<Light>();
    impactRim->color = {1, 0.67f, 0.4f};
    impactRim->range = 8;
    impactRim->intensity = 0;
    // The preparation runs on in the background, and FreeSilence waits for it before the sequence
    // can go on.
    StartRoutine(breakup.PrewarmBreakup(room));
}

void RodedDragonTailDeath::CreateTail() {
    const auto model = Resources::LoadOptional<Template>("Zerur/DragonTail");
    if (!model) {
        // Without the model the judgement still runs and still strikes: the tail stays null, and
        // its later uses allow for that.
        Log::Error("Missing Zerur/DragonTail asset");
        return;
    }
    tail = &Instantiate(*model, &GetTransform());
    tail->GetTransform().SetLocalScale(kTailScale);
    tail->SetActive(false);
    // The tail has just been deactivated, so the search must include inactive objects. With its
    // colliders off it cannot push the player or the shards; TailHasReached alone decides the hit.
    for (Collider* collider : tail->GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
        collider->SetEnabled(false);
    }
}

void RodedDragonTailDeath::CreateSounds() {
    growl = &kGrowl.CreateUnder(GetTransform());
    // These positions are set in world space after the source is parented, since they belong to
    // the left wall and not to the dragon's window.
    growl->GetTransform().SetPosition(kBehindWall);
    growl->clip = dragon->growlClip;
    growl->loop = true;
    growl->Owner().AddComponent<AudioLowPass>().settings.cutoff = kGrowlCutoff;
    growl->Owner().AddComponent<AudioReverb>().settings = kCaveReverb;

    impact = &kImpact.CreateUnder(GetTransform());
    impact->GetTransform().SetPosition(kBehindWall);
    wind = &kWind.CreateUnder(GetTransform());
    wind->GetTransform().SetPosition(kWindPosition);
    swish = AirPressure();
}

void RodedDragonTailDeath::WallImpactFlicker() {
    if (!active) {
        // A new slam replaces a flicker that is still running, so two routines never drive the
        // lamps at once.
        StopRoutine(warningFlicker);
        power.Begin();
        warningFlicker = StartRoutine(power.RecoverWallImpactLights());
    }
}

Routine RodedDragonTailDeath::Play() {
    // The reset ends a slam's flicker and restores the lamps before power.Begin captures them. It
    // also clears the flags, so active is set after it.
    ResetPresentation();
    active = true;
    FreePlayer();
    power.Begin();
    co_await FreeSilence();
    co_await RisingGrowl();

    power.CutPower();
    SetStage("PowerCut");
    co_await Wait(kPowerCutSeconds);
    SetStage("DeadSilence");
    co_await Wait(kDeadSilenceSeconds);

    co_await BreachWarning();
    co_await TailSweep();
    SetStage("Fallen");
    co_await Wait(kFallenSeconds);
    active = false;
}

void RodedDragonTailDeath::FreePlayer() {
    // The release sets the player's enabled state back to what it was, so it must come before the
    // player is enabled below.
    dragon->ReleaseView(false);
    OrnakFirstPerson& player = *room->player;
    player.EndWork();
    player.SetEnabled(true);
    player.actionLocked = false;
    player.Capture();
    // Taken after the release, so it holds the player's own view and not one that a sequence had
    // moved.
    restoreView = ViewPose{dragon->View().GetPose(), room->view->fieldOfView};
    freeMovement = true;
}

Routine RodedDragonTailDeath::FreeSilence() {
    dragon->DuckAmbience(kDuckSeconds, kDuckGain);
    SetStage("FreeSilence");
    co_await Wait(kFreeSilenceSeconds);
    // The silence lasts at least two seconds, and longer if the wall's breakup is not ready by
    // then.
    co_await WaitUntil([&] { return breakup.Ready(); });
}

Routine RodedDragonTailDeath::RisingGrowl() {
    SetStage("RisingGrowl");
    growl->Play();
    co_await During(PowerFailure::kStutterSeconds, [&](float time) {
        const float progress = time / PowerFailure::kStutterSeconds;
        // The power keeps the growl low at first: halfway through, the volume is about 0.42 and
        // not 0.54. Growl and lamps share the same clock.
        growl->volume = Lerp(0.08f, 1, std::pow(progress, 1.45f));
        growl->pitch = Lerp(0.7f, 0.84f, progress);
        power.Stutter(time);
    });
    growl->Stop();
}

Routine RodedDragonTailDeath::BreachWarning() {
    SetStage("BreachWarning");
    wind->PlayOneShot(swish, 0.22f);
    // The debris must be moved before it emits, so that the chips come out at the crack.
    MoveDebris(kFirstCrack);
    if (dragon->debris) {
        dragon->debris->Emit(kFirstCrackChips);
    }
    impactRim->GetTransform().SetPosition(kFirstGlow);
    co_await During(kWarningSeconds, [&](float time) { impactRim->intensity = 0.8f * Arch(time / kWarningSeconds); });
}

Routine RodedDragonTailDeath::TailSweep() {
    SetStage("TailSweep");
    Breach();
    bool dustRaised = false;
    std::optional<PlayerFall> fall;
    float hitTime = 0;
    // The tail passes in 0.62 seconds, but the loop runs for 2.35, which leaves time for the
    // shards and for the player's fall. Progress stays at 1 after the pass.
    co_await During(kWreckingSeconds, [&](float time) {
        const float progress = Clamp01(time / SweepDuration);
        PoseTail(progress);
        breakup.ReleaseShards(time);
        // The time is tested before the exchange, so the flag is not used up early and the dust
        // starts only once.
        if (time >= kDustTime && !std::exchange(dustRaised, true) && dragon->debris) {
            dragon->debris->Play();
        }
        impactRim->GetTransform().SetPosition({Lerp(-2.7f, 2.5f, progress), 2.05f, -1.5f});
        // The small lead in time starts the light partway up its curve. Once the tail has passed,
        // it is off.
        impactRim->intensity = progress < 1 ? 9 * Arch((time + 0.09f) / 0.74f) : 0;

        // By the earliest hit the tail's front is already near x -0.3, yaw aside, so a player
        // anywhere left of that is struck at the same moment. An existing fall blocks a second
        // strike.
        if (!fall && time >= kEarliestHit && TailHasReached(room->player->GetTransform().Position(), progress)) {
            fall = StrikePlayer();
            hitTime = time;
        }
        if (fall) {
            // The first call comes in the frame of the strike, with an age of zero, so the view
            // starts from where it was.
            fall->Show(time - hitTime);
        }
    });
}

void RodedDragonTailDeath::Breach() {
    breakup.BreakWall();
    // The lamps have stood at 0 since the power cut. This raises them to 0.18, and no later stage
    // changes them.
    power.lamps.SetLights(kBreachLighting);
    impact->PlayOneShot(dragon->slamClip, 0.95f);
    wind->PlayOneShot(swish);
    MoveDebris(kBreachDust);
}

void RodedDragonTailDeath::PoseTail(float progress) const {
    if (tail) {
        const float swing = Arch(progress);
        tail->GetTransform().SetPose(
            {{TailX(progress), 1.22f, 0.5f * swing - 0.2f}, Quaternion::Euler(0, TailYaw(progress), -9 * swing)});
        // The tail is shown from the first pose on and hidden as soon as progress reaches 1.
        tail->SetActive(progress < 1);
    }
}

PlayerFall RodedDragonTailDeath::StrikePlayer() {
    // The fall is built first, while the eye and the player are still where the blow finds them.
    // Shards and tail are passed as transient, so the head is not stopped by what is itself
    // moving; a null tail is allowed.
    const PlayerFall fall(*room, {breakup.Fragments(), tail.Get()}, restoreView.value_or(ViewPose{}).fieldOfView);
    freeMovement = false;
    room->player->actionLocked = true;
    room->player->SetEnabled(false);
    room->player->Capture();
    wound.Wound();
    SetStage("PlayerHit");
    impact->PlayOneShot(dragon->slamClip, 0.38f);
    return fall;
}

void RodedDragonTailDeath::MoveDebris(Vector3 position) const {
    // It is authored against the window's wall, and must face out of the left one in the same way.
    if (dragon->debris) {
        dragon->debris->GetTransform().SetPose({position, Quaternion::LookRotation(-kRight)});
    }
}

// Also the first step of Play, so it must work when nothing has happened yet. The player comes
// last, after the effects and the lamps.
void RodedDragonTailDeath::ResetPresentation() {
    StopRoutine(warningFlicker);
    active = freeMovement = false;
    ForgetStage();
    wound.Heal();
    impactRim->intensity = 0;
    for (const Handle<AudioSource> source : {growl, impact, wind}) {
        source->Stop();
    }
    power.Reset();
    breakup.Reset();
    if (tail) {
        tail->SetActive(false);
    }
    if (dragon->debris) {
        dragon->debris->GetTransform().SetLocalPose(debrisHome);
    }
    RestorePlayer();
}

void RodedDragonTailDeath::RestorePlayer() {
    // The exchange empties the saved view even if the room or player is gone, so it is given back
    // at most once. Without a judgement since the last reset, the player is left alone.
    if (const std::optional<ViewPose> view = std::exchange(restoreView, {}); view && room && room->player) {
        room->player->AdoptViewPose(view->eye.position, view->eye.rotation);
        room->view->fieldOfView = view->fieldOfView;
        room->player->actionLocked = false;
        room->player->SetEnabled(true);
    }
}

}  // namespace Quorvane
