#pragma once

#include "model/save/saved_run.h"
#include "model/save/write_retry.h"
#include "workshop/workshop.h"

namespace Quorvane {

class OrnakRodedRoom;

/// Decides when the run is written to its slot, and builds the document. A checkpoint that was asked for is queued in
/// the same frame; otherwise a room in which something moved is saved within two seconds, and a still one every
/// fifteen.
class RunSaver {
public:
    explicit RunSaver(OrnakRodedRoom& room) : room(room) {}

    /// Whether the document holds a run that can be played on.
    static bool ValidSave(const RodedSavedRun& saved);

    int Slot() const { return slot; }
    std::string_view RunDocument() const;
    std::optional<RodedSavedRun> ReadRun() const;
    void UseSelectedSlot();
    bool SelectSaveSlot(int wanted);

    /// Saving is off when a run begins, and arms itself once the first swords lie in the room. A suspension outlasts
    /// that, and ends only with `BeginRun` or `Arm`.
    void BeginRun() { state = State::Disarmed; }
    void ArmWhenReady();
    void Arm() { state = State::Armed; }
    void Suspend() { state = State::Suspended; }

    /// Arms saving for a room that is just as its document has it.
    void FinishRestore();

    bool CanSaveRun() const;
    bool SaveRunNow();
    bool DiscardSavedRun();

    /// For a sequence that holds the lock and must not go on unsaved. It tries once a second until it succeeds, and
    /// says so meanwhile. The menu may open while it waits, and the sequence goes on only once the menu has closed.
    Routine SaveWhileLocked();

    /// A sequence is stuck in `SaveWhileLocked`.
    bool Waiting() const { return waiting; }

    /// Saves the run as it stands in the locked sequence, which leaves it no different.
    bool SaveLockedRun();

    void RequestCheckpoint() { checkpointRequested = true; }
    bool TryQueueRunCheckpoint();
    void QueueRunSave();

    bool SaveOpeningCheckpoint(int phase, const ViewPose& returnView);
    void CheckpointStarterPurchase();

    void LateUpdate();

    RodedSavedRun CaptureRun();
    int RunCaptureCount() const { return runCaptureCount; }
    int IdleCheckpointSkipCount() const { return idleCheckpointSkipCount; }

private:
    enum class State { Disarmed, Armed, Suspended };

    struct SwordPose {
        Handle<OrnakSword> sword;
        Pose pose;
    };

    RodedSavedSword CaptureSword(const OrnakSword& sword) const;
    bool CheckpointDue();
    bool CheckpointPoseChanged() const;
    void RememberCheckpointPose();
    void ShowRetryNotice() const;

    OrnakRodedRoom& room;
    int slot = 1;
    State state = State::Disarmed;
    bool checkpointRequested = false;
    bool waiting = false;
    WriteRetry retry;

    // Real time: when to look for changes next, and when to save even without any.
    float nextCheckpoint = 0;
    float nextIdleCheckpoint = 0;
    std::optional<Pose> checkpointEye;
    std::vector<SwordPose> checkpointPoses;

    ViewPose starterReturnView;
    int runCaptureCount = 0;
    int idleCheckpointSkipCount = 0;
};

}  // namespace Quorvane
