/*
 * Writes the run to its slot, at once or through the store's deferred queue. `CanSaveRun` is the
 * gate for ordinary saves, and `CaptureRun` builds the document from the room. After a write
 * succeeds or is queued, the poses of the eye and the swords are remembered, and `LateUpdate`
 * compares against them to decide whether another checkpoint is due. A failure is noted in
 * `retry`, which holds back queued checkpoints. Opening checkpoints and discarding write directly,
 * past that gate.
 */
#include "room/save/run_saver.h"

#include "dragon/dragon_tribute.h"
#include "dragon/tribute/tribute_gate.h"
#include "engine/core/data/record_copy.h"
#include "engine/core/scope_exit.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "model/progress/achievements.h"
#include "model/progress/codex.h"
#include "model/rules/fever.h"
#include "model/save/save_slots.h"
#include "model/save/save_store.h"
#include "model/save/save_validation.h"
#include "model/settings/user_settings.h"
#include "room/room.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"
#include "workshop/weapon_rack_slot.h"

namespace Quorvane {
namespace {

constexpr float kLookInterval = 2;
constexpr float IdleCheckpointInterval = 15;
constexpr float kRetryNoticeSeconds = 3;

// The opening's checkpoint once the starter relic has been taken.
constexpr int kStarterChosenPhase = 2;

bool SamePose(const Pose& a, const Pose& b) {
    return SamePosition(a.position, b.position) && SameRotation(a.rotation, b.rotation);
}

}  // namespace

bool RunSaver::ValidSave(const RodedSavedRun& saved) {
    return saved.active && saved.campaign && !saved.campaign->finished && RodedSaveValidation::ValidRun(saved);
}

std::string_view RunSaver::RunDocument() const {
    return RodedSaveSlots::Document(slot);
}

std::optional<RodedSavedRun> RunSaver::ReadRun() const {
    return RodedSaveStore::Read<RodedSavedRun>(RunDocument());
}

void RunSaver::UseSelectedSlot() {
    slot = RodedSaveSlots::Selected();
}

// Works on the start screen alone, with slots counted from 1, and leaves the present slot in use
// whenever it refuses.
bool RunSaver::SelectSaveSlot(int wanted) {
    if (!room.StartScreenActive() || room.Busy() || room.startScreen.Succeeded() || wanted < 1 ||
        wanted > RodedSaveSlots::Count) {
        return false;
    }
    // Only a read tells the store whether the document is sound.
    const std::string_view document = RodedSaveSlots::Document(wanted);
    RodedSaveStore::Read<RodedSavedRun>(document);
    if (RodedSaveStore::IsProtected(document)) {
        return false;
    }
    RodedSaveSlots::Select(wanted);
    slot = wanted;
    room.Campaign().BindAdPass(slot);
    return true;
}

void RunSaver::ArmWhenReady() {
    if (state == State::Disarmed && room.InPlay() && !room.IssuingSwords() && !room.Busy() && !room.Swords().empty()) {
        Arm();
    }
}

void RunSaver::FinishRestore() {
    Arm();
    RememberCheckpointPose();
}

// The room must be idle, so a sequence that holds the busy lock goes through `SaveLockedRun`
// instead.
bool RunSaver::CanSaveRun() const {
    return state == State::Armed && room.InPlay() && room.Idle() && !room.IssuingSwords() && !room.Campaign().finished;
}

// True means that no write failed, not that one was made: a run that may not be saved now also
// gives true. `SaveWhileLocked` therefore does not loop when saving is suspended.
bool RunSaver::SaveRunNow() {
    if (!CanSaveRun()) {
        return true;
    }
    const bool written = RodedSaveStore::Write(RunDocument(), CaptureRun());
    retry.Note(written);
    if (written) {
        RememberCheckpointPose();
    }
    return written;
}

bool RunSaver::DiscardSavedRun() {
    RodedSaveStore::AllowExplicitReset(RunDocument());
    const bool written = RodedSaveStore::Write(RunDocument(), RodedSavedRun{});
    if (written) {
        // A merely disarmed saver could arm itself through `ArmWhenReady` and write the discarded
        // run back.
        Suspend();
    }
    return written;
}

Routine RunSaver::SaveWhileLocked() {
    if (!SaveLockedRun()) {
        waiting = true;
        const ScopeExit waited([this] { waiting = false; });
        do {
            ShowRetryNotice();
            co_await WaitReal(WriteRetry::kSeconds);
        } while (!SaveLockedRun());
        room.ClearLocalizedNotice();
    }
    // What follows is a dialog, which must not open under the menu.
    co_await WaitUntil([] { return !PlayGates::MenuOpen(); });
}

// The lock keeps the player's hands still while the sequence waits; the run is saved as that sequence holds it.
bool RunSaver::SaveLockedRun() {
    // Clears the flag through `SetBusy`, as `Lock` would itself save. Nothing is awaited before
    // the flag is set again, and callers must hold the lock already, because it is left on.
    room.SetBusy(false);
    const ScopeExit relock([this] { room.SetBusy(true); });
    return SaveRunNow();
}

void RunSaver::ShowRetryNotice() const {
    room.Decline("starter.save_retry", kRetryNoticeSeconds);
}

bool RunSaver::TryQueueRunCheckpoint() {
    if (!CanSaveRun() || RodedSaveStore::DeferredBusy()) {
        return false;
    }
    // A write that has ended must tell how it went before the next is thought of.
    RodedSaveStore::FlushDeferred();
    // A request that is held back here stays set, and `LateUpdate` tries again in a later frame.
    if (!retry.Due()) {
        return false;
    }
    // Queuing already clears the request and takes the new poses as saved, so a failed write has
    // to ask again. The handle covers a room that is gone by the time the write ends.
    const auto retryOnFailure = [owner = Handle(&room)](bool written) {
        if (owner) {
            owner->saver.retry.Note(written);
            if (!written) {
                owner->saver.RequestCheckpoint();
            }
        }
    };
    const bool queued = RodedSaveStore::WriteDeferred(RunDocument(), CaptureRun(), retryOnFailure);
    if (queued) {
        RememberCheckpointPose();
    }
    return queued;
}

void RunSaver::QueueRunSave() {
    RequestCheckpoint();
    TryQueueRunCheckpoint();
}

// Skips `CanSaveRun`, which refuses during the opening, and stores the view to return to in place
// of the camera's current one. That view is kept for `CheckpointStarterPurchase`, which writes it
// again later.
bool RunSaver::SaveOpeningCheckpoint(int phase, const ViewPose& returnView) {
    starterReturnView = returnView;
    RodedSavedRun saved = CaptureRun();
    saved.openingCheckpoint = phase;
    saved.playerEye = returnView.eye.position;
    saved.playerRotation = returnView.eye.rotation;
    saved.fov = returnView.fieldOfView;
    saved.working = false;
    const bool written = RodedSaveStore::Write(RunDocument(), saved);
    if (!written) {
        ShowRetryNotice();
    }
    return written;
}

void RunSaver::CheckpointStarterPurchase() {
    if (room.StarterChoiceActive() && room.Campaign().starterRelicState == RodedCampaign::kStarterChosen) {
        SaveOpeningCheckpoint(kStarterChosenPhase, starterReturnView);
    }
}

void RunSaver::LateUpdate() {
    // Arming comes first, so a run that has just become ready can be saved in this same pass.
    ArmWhenReady();
    if (!RodedSaveStore::DeferredBusy()) {
        RodedSaveStore::FlushDeferred();
    }
    RodedAchievements::SaveDeferred();
    RodedCodex::SaveDiscoveryDeferred();
    RodedUserSettings::SaveWhenDue();
    if (CanSaveRun() && !RodedSaveStore::DeferredBusy() && CheckpointDue()) {
        TryQueueRunCheckpoint();
    }
}

// After a save at 100 s the looks come at about 102, 104 and so on. If nothing moves, the idle
// limit of 115 s is met by the look at about 116. A request bypasses both times.
bool RunSaver::CheckpointDue() {
    const float now = Time::UnscaledNow();
    if (checkpointRequested) {
        return true;
    }
    if (now < nextCheckpoint) {
        return false;
    }
    if (now >= nextIdleCheckpoint || CheckpointPoseChanged()) {
        return true;
    }
    ++idleCheckpointSkipCount;
    nextCheckpoint = now + kLookInterval;
    return false;
}

// Compares the eye and the swords alone. A change elsewhere, such as a purchase, needs
// `RequestCheckpoint` or waits for the idle interval.
bool RunSaver::CheckpointPoseChanged() const {
    const auto unchanged = [](Handle<OrnakSword> sword, const SwordPose& before) {
        // An empty handle or a sword in fever counts as changed even when it lies still, and a
        // different number of swords makes the lists unequal.
        return sword && sword == before.sword && SamePose(sword->GetTransform().GetPose(), before.pose) &&
               !RodedReworkRules::Fever(sword->effects, Time::Now());
    };
    return !checkpointEye || !SamePose(room.view->GetTransform().GetPose(), *checkpointEye) ||
           !std::ranges::equal(room.Swords(), checkpointPoses, unchanged);
}

void RunSaver::RememberCheckpointPose() {
    checkpointRequested = false;
    checkpointEye = room.view->GetTransform().GetPose();
    checkpointPoses.clear();
    for (const Handle<OrnakSword> sword : room.Swords()) {
        checkpointPoses.push_back({sword, sword ? sword->GetTransform().GetPose() : Pose{}});
    }
    nextCheckpoint = Time::UnscaledNow() + kLookInterval;
    nextIdleCheckpoint = Time::UnscaledNow() + IdleCheckpointInterval;
}

RodedSavedRun RunSaver::CaptureRun() {
    ++runCaptureCount;
    // Runs before any pose is read, so the document holds the recovered positions.
    room.safety.RecoverSpatialState(false);
    RodedCodex::ObserveRelics(room.Campaign());

    RodedSavedRun saved;
    saved.active = true;
    saved.campaign = SavedCopy(room.Campaign());
    saved.playerEye = room.view->GetTransform().Position();
    saved.playerRotation = room.view->GetTransform().Rotation();
    saved.working = room.player->Working();
    saved.fov = room.view->fieldOfView;
    saved.cooldown = room.forge.Cooldown();
    saved.delivered = room.tribute.delivered;
    saved.ordersLeft = room.tribute.ordersLeft;
    room.day.CaptureRescue(saved);
    if (room.dragon) {
        saved.gateBroken = room.dragon->Gate().Broken();
        saved.gateCenter = room.dragon->Gate().SavedCenter();
    }
    for (const Handle<OrnakSword> sword : room.Swords()) {
        if (sword) {
            RodedCodex::Discover(*sword, false);
            saved.swords.push_back(CaptureSword(*sword));
        }
    }
    saved.memory = room.rewinds.Export();
    saved.random = Random::Shared().State();
    return saved;
}

// The rack and tribute indexes come from searching the room's lists, with -1 for a sword that is
// not found; restoring relies on that when it tests for `>= 0`.
RodedSavedSword RunSaver::CaptureSword(const OrnakSword& sword) const {
    const auto indexIn = [](const auto& list, auto matches) {
        const auto found = std::ranges::find_if(list, matches);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    };
    RodedSavedSword saved = sword.Capture();
    saved.rack =
        indexIn(room.rackSlots, [&](Handle<OrnakWeaponRackSlot> each) { return each && each->sword == &sword; });
    saved.tribute = indexIn(room.tribute.Offered(), [&](Handle<OrnakSword> each) { return each == &sword; });
    return saved;
}

}  // namespace Quorvane
