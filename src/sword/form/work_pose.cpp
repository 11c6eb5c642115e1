#include "sword/form/work_pose.h"

#include "engine/core/time.h"
#include "sword/body/weapon_geometry.h"
#include "sword/sword.h"

namespace Quorvane {
namespace {

constexpr float kAuthoredWorkbenchMaximumSize = 1;
constexpr float kSmallestSize = 0.001f;
constexpr float kLeastTippingLift = 0.02f;

/// How far `b` turns to the left of `a`.
float Turn(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The lower edge of the body as seen from the side, as points of distance along the blade and height, from one end to
/// the other.
std::vector<Vector2> Underside(std::span<const Vector3> points, const Matrix4& lying, Vector3 along) {
    std::vector<Vector2> profile;
    profile.reserve(points.size());
    for (const Vector3 point : points) {
        const Vector3 placed = lying.Point(point);
        profile.push_back({Dot(placed, along), placed.y});
    }
    std::ranges::sort(profile, [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> hull;
    for (const Vector2 point : profile) {
        while (hull.size() >= 2 && Turn(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0) {
            hull.pop_back();
        }
        hull.push_back(point);
    }
    return hull;
}

// A form whose guard reaches far below its blade would rest on the guard alone, with the blade in the air. It is
// tipped instead, about a level line across the blade, until it rests on a point on either side of where the hammer
// lands, as it would if it were let fall there. A small difference is left alone, or every form would lie askew.
Quaternion RestingTilt(std::span<const Vector3> points, const Matrix4& lying, Vector3 contact) {
    const Vector3 along = ProjectOnPlane(lying.Direction(kUp), kUp).Normalized();
    if (along == Vector3{} || points.empty()) {
        return {};
    }
    const std::vector<Vector2> underside = Underside(points, lying, along);
    const float landing = Dot(lying.Point(contact), along);
    const auto beyond = std::ranges::find_if(underside, [&](Vector2 point) { return point.x > landing; });
    if (beyond == underside.begin() || beyond == underside.end()) {
        return {};
    }
    const Vector2 from = *(beyond - 1);
    const Vector2 to = *beyond;
    const float lowest = std::ranges::min(underside, {}, &Vector2::y).y;
    const float below = Lerp(from.y, to.y, InverseLerp(from.x, to.x, landing));
    if (below - lowest < kLeastTippingLift) {
        return {};
    }
    const Vector3 edge = along * (to.x - from.x) + kUp * (to.y - from.y);
    return Quaternion::FromTo(edge, along * (to.x - from.x));
}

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
    const Pose pose{target.position, target.rotation};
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
    if (!Working()) {
        return {{}, RodedWeaponGeometry::RestScale(form.id), {}};
    }
    if (!form.authored) {
        return {kUnmeasuredWorkPosition, RodedWeaponGeometry::RestScale(form.id), Quaternion::Euler(kWorkEuler)};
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
    const Transform& root = form.Root();
    const Matrix4 atSocket = Matrix4::Compose(socket.Position(), socket.Rotation(), sword.GetTransform().WorldScale());
    const Quaternion flat = Quaternion::Euler(kWorkEuler);
    const Matrix4 turned = atSocket * Matrix4::Compose({}, flat);
    const Bounds body = RodedWeaponGeometry::BoundsIn(root);

    const float size = std::max(LargestAxis(body.Transformed(turned).Size()), kSmallestSize);
    const float scale = std::min(RodedWeaponGeometry::PresentationScale(form.id) * kAuthoredWorkbenchMaximumSize / size,
                                 RodedWeaponGeometry::RestScale(form.id));
    const Vector3 sized = Vector3::Uniform(scale);
    const std::vector<Vector3> points = RodedWeaponGeometry::SupportPoints(root);
    const Vector3 contact =
        form.contactAnchor ? root.PointToLocal(form.contactAnchor->Position()) : form.contactInModel;
    const Quaternion tilt = RestingTilt(points, turned * Matrix4::Compose({}, {}, sized), contact);

    // The tilt is about a level axis of the world, and the model turns in the space of the sword.
    const Quaternion turn = socket.Rotation().Inverse() * tilt * socket.Rotation() * flat;
    const Matrix4 lying = atSocket * Matrix4::Compose({}, turn, sized);
    const Bounds support = RodedWeaponGeometry::Support(root, lying).value_or(body.Transformed(lying));

    const Transform* parent = room.strikeContact->Parent();
    const Vector3 struck = parent ? parent->PointToWorld(borrowed->contact) : borrowed->contact;
    const Vector3 underside{support.center.x, support.Min().y, support.center.z};
    return {atSocket.Inverse().Direction(struck - underside), scale, turn};
}

}  // namespace Quorvane
