/*
 * Puts an evolved model in place of the sword's plain looks and, while its sword is on the anvil,
 * directs the workbench's contact point and camera to it. TakeOver hides the old looks and
 * subscribes to strikes, and OnDisable undoes both. ApplyPose decides whether the mount is working
 * and moves the model, LateUpdate keeps the contact point on it, and a resolved strike awakens the
 * rig. Derived mounts supply the rig and the work pose.
 */
#include "sword/rigs/game_mounts.h"

#include "engine/core/time.h"
#include "sword/looks/sword_visual.h"
#include "sword/rigs/evolution_rig.h"
#include "sword/rigs/runeblade_rig.h"
#include "sword/sword.h"

namespace Quorvane::Standalone {

Vector3 GameMount::ContactWorld() const {
    return contactAnchor ? contactAnchor->Position() : GetTransform().PointToWorld(contactInModel);
}

void GameMount::OnStart() {
    sword = Owner().GetComponentInParents<OrnakSword>();
    rig = FindRig();
    room = FindComponent<Workbench>();
    if (!Initialized()) {
        SetEnabled(false);
        return;
    }
    // The contact and the camera are recorded before ApplyPose can change them, for RestoreWork to
    // put back.
    foundContact = room->strikeContact->LocalPosition();
    foundCamera = room->GetWorkCamera();
    PrepareRig(*rig);
    GetTransform().SetLocalScale(Vector3::Uniform(modelScale));
    TakeOver();
    ApplyPose(true);
}

void GameMount::OnEnable() {
    if (Initialized()) {
        TakeOver();
    }
}

void GameMount::TakeOver() {
    // A visual that is already disabled is not noted, so OnDisable won't switch on what this mount
    // didn't switch off.
    if (auto* visual = sword->Owner().GetComponent<RodedSwordVisual>(); visual && visual->Enabled()) {
        silencedVisual = visual;
        visual->SetEnabled(false);
    }
    hiddenRenderers.Hide(sword->Owner(), Search::IncludeInactive, &GetTransform());
    struck = room->StrikeResolved.Subscribe([this](const RodedStrikeResult&) { OnStrike(); });
}

void GameMount::OnDisable() {
    struck = {};
    SetWorking(false);
    hiddenRenderers.Restore();
    if (const Handle<RodedSwordVisual> visual = std::exchange(silencedVisual, {})) {
        visual->SetEnabled(true);
    }
}

void GameMount::LateUpdate() {
    if (working && room) {
        room->strikeContact->SetPosition(ContactWorld());
    }
}

void GameMount::ApplyPose(bool immediate) {
    if (!Initialized()) {
        return;
    }
    const Work work = WorkSetting();
    // Settled first, because working picks the camera and the pose below.
    SetWorking(room->OnAnvil() == sword.Get() && sword->place == OrnakSword::Place::Anvil);
    if (working) {
        room->SetWorkCamera(work.camera);
    }
    // Uses the contact as it was found, since LateUpdate moves the live one with the model.
    rig->workbenchHeight = room->ContactToWorld(foundContact).y;

    const bool held = room->Held() == sword.Get() && sword->place == OrnakSword::Place::Held;
    const float blend = immediate || held ? 1 : ApproachFactor(WorkPose::kEaseRate, Time::Delta());
    GetTransform().SetLocalPose(Lerp(GetTransform().LocalPose(), working ? work.pose : Pose{}, blend));
}

void GameMount::SetWorking(bool value) {
    // Acts on changes alone, so that a mount that wasn't working leaves the contact and camera as
    // another sword's mount may have set them.
    if (std::exchange(working, value) == value) {
        return;
    }
    if (!working) {
        RestoreWork();
    }
    if (rig) {
        rig->workbenchMode = working;
        OnWorkChanged();
    }
}

void GameMount::RestoreWork() const {
    if (room && room->strikeContact) {
        room->strikeContact->SetLocalPosition(foundContact);
        room->SetWorkCamera(foundCamera);
    }
}

void GameMount::OnStrike() const {
    // The room's strikes reach each subscribed mount, so one whose sword isn't on the anvil must
    // ignore them.
    if (Initialized() && room->OnAnvil() == sword.Get() && !sword->broken) {
        rig->Awaken();
    }
}

FormRig* EvolutionGameMount::FindRig() const {
    return Owner().GetComponent<EvolutionRig>();
}

void EvolutionGameMount::PrepareRig(FormRig& found) const {
    found.contactSurface = contactAnchor;
}

GameMount::Work EvolutionGameMount::WorkSetting() const {
    return {{WorkPose::kUnmeasuredWorkPosition, Quaternion::Euler(WorkPose::kWorkEuler)}, WorkPose::kWorkCamera};
}

FormRig* RunebladeGameMount::FindRig() const {
    return Owner().GetComponent<RunebladeRig>();
}

GameMount::Work RunebladeGameMount::WorkSetting() const {
    return {{anvilOffset, Quaternion::Euler(anvilEuler)}, {workEyeOffset, workPitch, workFov}};
}

void RunebladeGameMount::OnWorkChanged() {
    auto* clips = Owner().GetComponent<Animator>();
    if (!clips) {
        return;
    }
    const auto& runeblade = static_cast<const RunebladeRig&>(*Rig());
    clips->Stop();
    clips->SetEnabled(!Working());
    // The idle clip resumes off the anvil, and only if the rig's animation is on.
    if (!Working() && runeblade.animationEnabled) {
        clips->Play(runeblade.idleClip);
    }
}

void RunebladeGameMount::LateUpdate() {
    if (Transform* visual = Working() ? GetTransform().Find("Visual") : nullptr) {
        // Done before the base method reads the contact point, which may depend on where this
        // child stands.
        visual->SetLocalPosition({});
    }
    GameMount::LateUpdate();
}

}  // namespace Quorvane::Standalone
