#include "sword/form/work_pose.h"

#include "engine/core/time.h"
#include "sword/body/weapon_geometry.h"
#include "sword/sword.h"

namespace Quorvane {
namespace {

constexpr float kAuthoredWorkbenchMaximumSize = 1;
constexpr float kSmallestSize = 0.001f;

}  // namespace

void WorkPose::ApplyPose(Workbench& room, const OrnakSword& sword, const ShownForm& form, bool immediate) {
    SetWorking(room, form, room.OnAnvil() == &sword && sword.place == OrnakSword::Place::Anvil);
    for (const Handle<FormRig> rig : form.rigs) {
        rig->workbenchMode = Working();
        rig->workbenchHeight = room.anvilSocket->Position().y + kSurfaceAboveSocket;
        rig->contactSurface = form.contactAnchor;
    }

    Transform& model = form.Root();
    const Fit target = Target(room, sword, form);
    if (!SamePosition(model.LocalScale(), Vector3::Uniform(target.scale))) {
        model.SetLocalScale(Vector3::Uniform(target.scale));
    }

    // A model that has arrived is left alone, or the body of a sword at rest would be refitted in every frame.
    const Pose pose{target.position, Working() ? Quaternion::Euler(kWorkEuler) : Quaternion{}};
    const bool near =
        SamePosition(model.LocalPosition(), pose.position) && SameRotation(model.LocalRotation(), pose.rotation);
    if (!immediate && !near && room.Held() != &sword) {
        model.SetLocalPose(Lerp(model.LocalPose(), pose, ApproachFactor(kEaseRate, Time::Delta())));
    } else if (model.LocalPosition() != pose.position || model.LocalRotation() != pose.rotation) {
        model.SetLocalPose(pose);
    }
}

void WorkPose::FollowContact(Workbench& room, const ShownForm& form) const {
    if (!Working()) {
        return;
    }
    if (form.visual) {
        form.visual->SetLocalPosition({});
    }
    room.strikeContact->SetPosition(form.ContactWorld());
}

void WorkPose::RestoreWork(Workbench* room) {
    if (borrowed && room && room->strikeContact) {
        room->strikeContact->SetLocalPosition(borrowed->contact);
        room->SetWorkCamera(borrowed->camera);
    }
    borrowed.reset();
    fit.reset();
}

void WorkPose::SetWorking(Workbench& room, const ShownForm& form, bool working) {
    if (working) {
        if (!borrowed) {
            borrowed = {room.strikeContact->LocalPosition(), room.GetWorkCamera()};
        }
        room.SetWorkCamera(kWorkCamera);
        if (form.clips) {
            form.clips->Stop();
            form.clips->SetEnabled(false);
        }
    } else if (borrowed) {
        RestoreWork(&room);
        if (form.clips) {
            form.clips->SetEnabled(true);
            form.clips->Play("Idle");
        }
    }
}

WorkPose::Fit WorkPose::Target(const Workbench& room, const OrnakSword& sword, const ShownForm& form) {
    if (!Working() || !form.authored) {
        return {Working() ? kUnmeasuredWorkPosition : Vector3{}, RodedWeaponGeometry::RestScale(form.id)};
    }
    if (!fit) {
        fit = PrepareAuthoredWorkPose(room, sword, form);
    }
    return *fit;
}

// The sword may still be on its way, so the form is measured as it will lie once the sword has reached the socket.
// The middle of its underside is then to be where the strike contact was.
WorkPose::Fit WorkPose::PrepareAuthoredWorkPose(const Workbench& room, const OrnakSword& sword,
                                                const ShownForm& form) const {
    const Transform& socket = *room.anvilSocket;
    const Matrix4 atSocket = Matrix4::Compose(socket.Position(), socket.Rotation(), sword.GetTransform().WorldScale());
    const Matrix4 turned = atSocket * Matrix4::Compose({}, Quaternion::Euler(kWorkEuler));
    const Bounds body = RodedWeaponGeometry::BoundsIn(form.Root());

    const float size = std::max(LargestAxis(body.Transformed(turned).Size()), kSmallestSize);
    const float scale = std::min(RodedWeaponGeometry::PresentationScale(form.id) * kAuthoredWorkbenchMaximumSize / size,
                                 RodedWeaponGeometry::RestScale(form.id));
    const Matrix4 lying = turned * Matrix4::Compose({}, {}, Vector3::Uniform(scale));
    const Bounds support = RodedWeaponGeometry::Support(form.Root(), lying).value_or(body.Transformed(lying));

    const Transform* parent = room.strikeContact->Parent();
    const Vector3 contact = parent ? parent->PointToWorld(borrowed->contact) : borrowed->contact;
    const Vector3 underside{support.center.x, support.Min().y, support.center.z};
    return {atSocket.Inverse().Direction(contact - underside), scale};
}

}  // namespace Quorvane
