/*
 * Moves a sword into the machine's slot, either as a real deposit or as a tutorial demonstration,
 * with Swallow as the motion they share. DepositHeldSword checks the room and starts
 * DepositSwordMotion, which locks the room, releases the sword from the hand, feeds it in, and
 * then grants the credit and discards it. The demonstration makes a sword of its own that is never
 * added to the stock, and ClearTutorialDeposit discards it and unlocks the room.
 */
#include "room/shop/vending_intake.h"

#include "engine/core/scope_exit.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "room/room.h"
#include "visuals/notices/unlock_presentation.h"
#include "workshop/first_person.h"

namespace Quorvane {
namespace {

constexpr Flight kDocking{0.34f, 0.06f};
constexpr float kShortestBlade = 0.35f;
constexpr float kOvertravel = 0.3f;
constexpr float kSilentFeedSeconds = 0.95f;

// The sword shrinks away from this share of the feed on, so that its hilt never shows behind the machine.
constexpr float kShrinkFrom = 0.8f;

constexpr Vector3 kDemonstrationOffset{0, -0.25f, 0.9f};

// How far the sword reaches along its blade.
float TipDistance(const OrnakSword& sword) {
    // Projects the corners of the renderers' bounds onto the sword's up axis and keeps the
    // furthest. Disabled renderers add nothing, and the result is never below kShortestBlade.
    const Transform& transform = sword.GetTransform();
    float tip = kShortestBlade;
    sword.Owner().ForEachComponentInChildren<MeshRenderer>(Search::ActiveOnly, [&](const MeshRenderer& renderer) {
        for (const Vector3 corner : renderer.WorldBounds().Corners()) {
            tip = std::max(tip, renderer.Enabled() ? Dot(corner - transform.Position(), transform.Up()) : 0);
        }
    });
    return tip;
}

}  // namespace

bool VendingIntake::DepositHeldSword() {
    // Swallow dereferences the intake point and the sword without checking, so both are
    // established here.
    if (!room.Idle() || room.Campaign().finished || room.player->Working() || !room.intakePoint || !room.Held() ||
        room.Held()->broken) {
        return false;
    }
    room.Run(DepositSwordMotion(room.Held()));
    return true;
}

Routine VendingIntake::DepositSwordMotion(Handle<OrnakSword> sword) {
    room.Lock(true);
    room.carrying.Release(OrnakSword::Place::Heating);
    co_await Swallow(sword);
    room.tribute.CountSword(0);
    // The notice counts only what exceeds the usual single credit: 3 credits show a bonus of 2,
    // and 1 shows none. The sword is still needed for this, so it is discarded afterwards.
    if (const int credits = room.Campaign().DepositCredit(*sword); credits > 1) {
        room.companions.notices->Bonus("hook", "ui.sword_credit_gain", credits - 1);
    }
    room.stock.Discard(*sword);
    room.Lock(false);
    room.RefreshDisplays();
}

Routine VendingIntake::Swallow(Handle<OrnakSword> sword) {
    sword->FreezeAppearance();
    const Handle transform = &sword->GetTransform();
    const Pose slot = room.intakePoint->GetPose();
    const Vector3 inward = slot.rotation * kForward;
    const float tip = TipDistance(*sword);

    const Handle dock = &CreateObject("Temporary deposit alignment").GetTransform();
    // Removes the helper object however the routine ends, even if it is destroyed in the middle of
    // a wait.
    const ScopeExit removeDock([&] { DestroyOwner(dock.Get()); });
    // The blade runs along the up axis, so the quarter turn points it into the slot. Standing back
    // by `tip` puts the point of the blade at the opening.
    dock->SetPose({slot.position - inward * tip, slot.rotation * Quaternion::Euler(90, 0, 0)});
    co_await Move(transform, dock, kDocking);

    room.PlayCue(OrnakRodedAudio::Cue::SwordFeed, slot.position);
    const Vector3 scale = transform->LocalScale();
    const auto feed = [&](float t) {
        // With a tip of 1, the sword's origin travels 1.3 in all, from 1 before the slot to 0.3
        // beyond it.
        transform->SetPosition(dock->Position() + inward * t * (tip + kOvertravel));
        // Full size up to t = 0.8, half size at 0.9, nothing at 1.
        transform->SetLocalScale(scale * (1 - SmoothStep(InverseLerp(kShrinkFrom, 1, t))));
    };
    co_await Tween(room.sound ? room.sound->SwordFeedDuration() : kSilentFeedSeconds, feed, Ease::Linear);
}

Routine VendingIntake::DemonstrateSwordDeposit() {
    // Declared ahead of the condition, so the player is left disabled even if there is no intake
    // to demonstrate. The room is unlocked first, which gives the `actionLocked` set here the last
    // word.
    const ScopeExit tidy([&] {
        ClearTutorialDeposit();
        room.player->SetEnabled(false);
        room.player->actionLocked = true;
    });
    if (room.intakePoint && !tutorialDepositSword) {
        const Pose pose{room.view->GetTransform().PointToWorld(kDemonstrationOffset), room.carrySocket->Rotation()};
        tutorialDepositSword = &room.stock.Make("Tutorial / demonstration sword", pose, 0, {0, 0});
        tutorialDepositSword->SetPlace(OrnakSword::Place::Heating);
        room.Lock(true);
        co_await Swallow(tutorialDepositSword);
    }
}

void VendingIntake::ClearTutorialDeposit() {
    // Emptying the member first makes a repeated call harmless: it finds no sword and does not
    // unlock the room again.
    if (const Handle<OrnakSword> sword = std::exchange(tutorialDepositSword, nullptr)) {
        room.stock.Discard(*sword);
        room.Lock(false);
    }
}

}  // namespace Quorvane
