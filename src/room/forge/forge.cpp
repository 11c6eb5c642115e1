/*
 * Takes a sword through the furnace, on to the anvil and back to the hand, and ends fevers that
 * have run out. Each action first checks that it may start, then runs a motion that locks the
 * room, waits for its flights in turn, and unlocks and refreshes at the end. `onAnvil` is set as
 * the sword leaves the hand and cleared before it flies back, so the flights themselves do not
 * decide whose place it is. `PutOnAnvil` and `SnapToWork` set up the working state directly.
 */
#include "room/forge/forge.h"

#include "engine/core/time.h"
#include "model/progress/codex.h"
#include "model/rules/fever.h"
#include "room/room.h"
#include "visuals/feedback/reward_presentation.h"
#include "workshop/first_person.h"

namespace Quorvane {
namespace {

using Cue = OrnakRodedAudio::Cue;
using Place = OrnakSword::Place;

// The heating was timed to its sound, and both are played faster.
constexpr float HeatingTimeScale = 0.65f;
// The five scaled durations add up to 3.39 × 0.65, about 2.2 seconds from hand to hand.
constexpr Flight kToFurnaceMouth{0.42f * HeatingTimeScale, 0.1f};
constexpr Flight kIntoFurnace{0.5f * HeatingTimeScale};
constexpr float kSoakSeconds = 1.6f * HeatingTimeScale;
constexpr Flight kOutOfFurnace{0.45f * HeatingTimeScale};
constexpr Flight kFurnaceToHand{0.42f * HeatingTimeScale, 0.12f};

constexpr Flight kOnToAnvil{0.38f, 0.14f};
constexpr Flight kOffAnvil{0.35f, 0.14f};
constexpr float kRewindHintSeconds = 4;

constexpr std::string_view kNothingToHeat = "ui.fefee65215";
constexpr std::string_view kAnvilOccupied = "ui.f5573fa606";
constexpr std::string_view kNeedsHotSword = "ui.1bcc1dde0e";

}  // namespace

OrnakSword* Forge::OnAnvil() const {
    return onAnvil.Get();
}

bool Forge::HeldSwordReady() const {
    return room.Held() && (room.Held()->heated || room.Campaign().NoHeatingRequired());
}

bool Forge::HeatHeld() {
    // A sword that is already ready ends this silently. An empty hand is not ready, so it gets
    // past this test and is told why below.
    if (!room.Idle() || HeldSwordReady()) {
        return false;
    }
    if (!room.Held()) {
        return room.Decline(kNothingToHeat);
    }
    room.Run(HeatMotion(room.Held()));
    return true;
}

Routine Forge::HeatMotion(Handle<OrnakSword> sword) {
    room.Lock(true);
    room.carrying.Release(Place::Heating);
    const Handle transform = &sword->GetTransform();
    co_await Move(transform, room.furnaceMouth, kToFurnaceMouth);
    if (room.sound) {
        room.sound->Heat(HeatingTimeScale);
    }
    co_await Move(transform, room.furnaceInside, kIntoFurnace);
    co_await Tween(kSoakSeconds, [&](float t) { sword->SetGlow(t); }, Ease::Linear);
    // Set only after the whole soak, when the glow has reached its full value.
    sword->heated = true;
    co_await Move(transform, room.furnaceMouth, kOutOfFurnace);
    co_await room.carrying.FlyToHand(sword, kFurnaceToHand);
    room.Lock(false);
    room.RefreshDisplays();
}

bool Forge::EnterAnvil() {
    if (!room.Idle()) {
        return false;
    }
    // Three cases remain: a sword in both places is declined, an empty anvil needs a ready sword
    // in the hand, and an occupied anvil with an empty hand goes ahead to work on the sword that
    // lies there.
    if (onAnvil && room.Held()) {
        return room.Decline(kAnvilOccupied);
    }
    if (!onAnvil && !HeldSwordReady()) {
        return room.Decline(kNeedsHotSword);
    }
    room.Run(EnterMotion());
    return true;
}

Routine Forge::EnterMotion() {
    room.Lock(true);
    room.player->BeginWork(*room.workStand);
    // Kept until the motion is over, so the notice appears once the room is unlocked. It stays
    // empty when the player returns to a sword already on the anvil.
    std::optional<RodedProc> inherited;
    if (room.Held()) {
        onAnvil = room.carrying.Release(Place::Anvil);
        inherited = RodedEconomy::PrimeSword(*onAnvil, room.Campaign(), *room.enhancementBalance);
        onAnvil->SyncAppearance();
        co_await Move(&onAnvil->GetTransform(), room.anvilSocket, kOnToAnvil);
        onAnvil->GetTransform().SetParent(room.anvilSocket.Get());
        room.PlayCue(Cue::SwordSet, room.anvilSocket->Position());
    }
    co_await hammer.TakeUp();
    room.Lock(false);
    room.RefreshDisplays();
    if (inherited) {
        room.companions.rewards->RelicNotice(*inherited);
    }
}

bool Forge::LeaveAnvil(bool takeSword) {
    if (room.Busy() || !room.player->Working()) {
        return false;
    }
    // Reaching for a sword that has just broken must not throw away the chance to have it back.
    if (takeSword && !onAnvil && room.rewinds.CanRewind()) {
        // Selecting the rewind means that the use key takes the blow back at once. Leaving without
        // asking for the sword skips this branch and gives the chance up.
        room.consumables.Select("rewind");
        return room.Decline("rewind.empty_take_hint", kRewindHintSeconds);
    }
    room.rewinds.ForgetStrike();
    room.Run(LeaveMotion(takeSword));
    return true;
}

Routine Forge::LeaveMotion(bool takeSword) {
    room.Lock(true);
    co_await hammer.PutAway();
    // Without `takeSword` the sword stays on the anvil and `onAnvil` still names it, so
    // `EnterAnvil` can return to it with an empty hand.
    if (takeSword && onAnvil) {
        const Handle<OrnakSword> sword = std::exchange(onAnvil, nullptr);
        sword->SetPlace(Place::Held);
        room.PlayCue(Cue::SwordLift, sword->GetTransform().Position());
        co_await room.carrying.FlyToHand(sword, kOffAnvil);
    }
    room.player->EndWork();
    room.Lock(false);
    room.RefreshDisplays();
}

void Forge::FinishFevers() {
    for (const Handle<OrnakSword> sword : room.Swords()) {
        // A blow that began in fever is allowed to land in it.
        const bool beingStruck = sword == onAnvil && room.Busy();
        // `FinishFever` acts on the sword, so the test for a blow in progress must come first. The
        // sword being struck is left for a later call.
        if (sword && !beingStruck &&
            RodedEconomy::FinishFever(*sword, room.Campaign(), *room.enhancementBalance, Time::Now())) {
            AnnounceFeverEnd(*sword);
        }
    }
}

void Forge::AnnounceFeverEnd(OrnakSword& sword) {
    room.Campaign().Record.Observe(sword);
    RodedCodex::Discover(sword, true);
    // Reading and clearing in one step lets a bonus be announced once. The list of procs is tested
    // for being empty because `back` needs an element.
    if (std::exchange(sword.effects.feverEndBonus, 0) > 0) {
        sword.SyncAppearance();
        if (onAnvil == &sword && !sword.effects.procs.empty()) {
            room.companions.rewards->DeferredProc(sword.effects.procs.back());
        }
    }
    room.RefreshDisplays();
}

float Forge::Cooldown() const {
    // `nextStrike` is a moment on the game clock, so nothing has to count it down: set to 12.5, it
    // gives 0.4 at 12.1 and 0 from 12.5 on.
    return std::max(0.0f, nextStrike - Time::Now());
}

void Forge::SetCooldown(float seconds) {
    nextStrike = Time::Now() + seconds;
}

// Sets only the place and the pose. Unlike `EnterMotion`, it does not prime the sword, so no proc
// is inherited here.
void Forge::PutOnAnvil(OrnakSword& sword) {
    onAnvil = &sword;
    sword.SetPlace(Place::Anvil, room.anvilSocket.Get());
    sword.GetTransform().SetLocalPose({});
}

void Forge::SnapToWork() {
    const Transform& stand = *room.workStand;
    room.player->Place(stand.Position(), stand.Rotation().EulerAngles().y);
    room.player->BeginWork(stand);
    hammer.SnapToReady();
}

}  // namespace Quorvane
