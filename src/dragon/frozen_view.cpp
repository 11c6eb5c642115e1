/*
 * Lends the camera to a sequence and later hands it back with the saved pose and field of view.
 * The room handle doubles as the frozen flag.
 */
#include "dragon/frozen_view.h"

#include "engine/render/camera.h"
#include "workshop/first_person.h"

namespace Quorvane {

void FrozenView::Freeze(Workshop& owner) {
    room = &owner;
    // Needs the room set just above, since KeepPose does nothing while not frozen.
    KeepPose();
    savedFov = owner.view->fieldOfView;
    playerWasEnabled = owner.player->Enabled();
    owner.player->SetEnabled(false);
    owner.player->Capture();
}

void FrozenView::KeepPose() {
    if (Frozen()) {
        savedPose = room->view->GetTransform().LocalPose();
    }
}

void FrozenView::Release(bool terminal) {
    if (!Frozen()) {
        return;
    }
    // Emptying the handle here makes a second release do nothing.
    const Workshop& owner = *std::exchange(room, {});
    Transform& eye = owner.view->GetTransform();
    eye.SetLocalPose(savedPose);
    owner.view->fieldOfView = savedFov;
    // The player takes over the restored pose before being enabled, and so carries on from it.
    owner.player->AdoptViewPose(eye.Position(), eye.Rotation());
    owner.player->SetEnabled(playerWasEnabled && !terminal);
    if (terminal) {
        owner.player->ReleaseCursor();
    } else {
        owner.player->Capture();
    }
}

}  // namespace Quorvane
