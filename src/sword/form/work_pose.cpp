#include "sword/form/work_pose.h"

#include <map>

#include "engine/core/time.h"
#include "sword/body/weapon_geometry.h"
#include "sword/sword.h"

namespace Quorvane {
namespace {

constexpr float kAuthoredWorkbenchMaximumSize = 1;
constexpr float kSmallestSize = 0.001f;
constexpr float kLeastTippingLift = 0.02f;

// The hammer may land this many steps to either side of the contact along the blade, each this long.
constexpr int kLandingSteps = 12;
constexpr float kLandingStep = 0.02f;

// A landing that is no more than this above the lowest is as low; one whose face stands no more than this further above
// the body under its middle is as flush.
constexpr float kLowEnough = 0.02f;
constexpr float kFlush = 0.003f;

// Where the hammer lands on each form, in the form's own space. It is measured on the meshes, which a phone lets go of
// once they are drawn, and it is the same at every stay on the anvil.
std::map<int, Vector3> landings;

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

// The highest point of a triangle within a round column, or nothing when the two do not meet. A height that is linear
// over the part of the triangle in the column is highest at one of its corners: a corner of the triangle, a crossing of
// an edge and the circle, or the point of the circle uphill of its middle.
std::optional<float> HighestWithin(const std::array<Vector3, 3>& corners, Vector2 middle, float radius) {
    const auto flat = [](Vector3 point) { return Vector2{point.x, point.z}; };
    std::optional<float> highest;
    const auto consider = [&](float height) { highest = std::max(highest.value_or(height), height); };
    for (std::size_t i = 0; i < 3; ++i) {
        const Vector3 from = corners[i];
        const Vector3 to = corners[(i + 1) % 3];
        if ((flat(from) - middle).LengthSquared() <= radius * radius) {
            consider(from.y);
        }
        const Vector2 start = flat(from) - middle;
        const Vector2 along = flat(to) - flat(from);
        const float a = along.LengthSquared();
        const float b = 2 * Dot(start, along);
        const float c = start.LengthSquared() - radius * radius;
        const float discriminant = b * b - 4 * a * c;
        if (a < 1e-12f || discriminant < 0) {
            continue;
        }
        for (const float sign : {-1.0f, 1.0f}) {
            const float t = (-b + sign * std::sqrt(discriminant)) / (2 * a);
            if (t >= 0 && t <= 1) {
                consider(Lerp(from.y, to.y, t));
            }
        }
    }
    const Vector3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (std::abs(normal.y) < 1e-9f) {
        return highest;
    }
    const Vector2 uphill = Vector2{-normal.x, -normal.z} / normal.y;
    const Vector2 top = middle + (uphill.LengthSquared() > 1e-12f ? uphill.Normalized() * radius : Vector2{});
    const auto side = [&](Vector3 p, Vector3 q) { return Turn(flat(q) - flat(p), top - flat(p)); };
    const float ab = side(corners[0], corners[1]);
    const float bc = side(corners[1], corners[2]);
    const float ca = side(corners[2], corners[0]);
    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) {
        consider(corners[0].y + Dot(uphill, top - flat(corners[0])));
    }
    return highest;
}

// Every triangle of the active solid body as `toWorld` lays the model. A mesh that has given up its data has none.
template <class Visit>
void ForEachLaidTriangle(const Transform& model, const Matrix4& toWorld, Visit&& visit) {
    RodedWeaponGeometry::ForEachSolid(model, Search::ActiveOnly, [&](const MeshRenderer& part) {
        const Matrix4 partToWorld = toWorld * RodedWeaponGeometry::PartToFrame(part, model);
        const MeshData& data = part.mesh->Data();
        for (const std::vector<std::uint32_t>& indices : data.submeshes) {
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                visit(std::array{partToWorld.Point(data.positions[indices[i]]),
                                 partToWorld.Point(data.positions[indices[i + 1]]),
                                 partToWorld.Point(data.positions[indices[i + 2]])});
            }
        }
    });
}

// Where along the blade the hammer's face should land. A tall guard, crown or pair of wings near the contact would
// stand in the way of the hammer's head, whose rings are `head`. The head rests on the highest point beneath it, and so
// passes into nothing. It lands where that is low, then where its face comes nearest to the body right under its
// middle, then nearest to the contact. Nothing comes of it without a head, when the meshes have no data, or when no
// spot has the body beneath it.
std::optional<Vector3> Landing(const Transform& model, const Matrix4& toWorld, Vector3 contact,
                               std::span<const Vector2> head) {
    if (head.empty()) {
        return std::nullopt;
    }
    struct Spot {
        Vector2 middle;
        std::optional<float> under;
        std::optional<float> face;

        float Gap() const { return *face - *under; }
    };
    const Vector3 along = ProjectOnPlane(toWorld.Direction(kUp), kUp).Normalized();
    std::vector<Spot> spots;
    for (int step = 0; step <= 2 * kLandingSteps; ++step) {
        const int away = (step + 1) / 2 * (step % 2 == 0 ? 1 : -1);
        const Vector3 point = contact + along * (kLandingStep * static_cast<float>(away));
        spots.push_back({{point.x, point.z}});
    }
    float reach = 0;
    for (const Vector2 ring : head) {
        reach = std::max(reach, ring.x);
    }
    const auto raise = [](std::optional<float>& height, std::optional<float> candidate) {
        if (candidate) {
            height = std::max(height.value_or(*candidate), *candidate);
        }
    };
    ForEachLaidTriangle(model, toWorld, [&](const std::array<Vector3, 3>& corners) {
        Vector2 low{corners[0].x, corners[0].z};
        Vector2 high = low;
        for (const Vector3 corner : corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.z)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.z)};
        }
        for (Spot& spot : spots) {
            if (spot.middle.x + reach < low.x || spot.middle.x - reach > high.x || spot.middle.y + reach < low.y ||
                spot.middle.y - reach > high.y) {
                continue;
            }
            raise(spot.under, HighestWithin(corners, spot.middle, 0));
            for (const Vector2 ring : head) {
                const std::optional<float> top = HighestWithin(corners, spot.middle, ring.x);
                raise(spot.face, top ? std::optional(*top - ring.y) : std::nullopt);
            }
        }
    });
    std::erase_if(spots, [](const Spot& spot) { return !spot.under; });
    if (spots.empty()) {
        return std::nullopt;
    }
    for (Spot& spot : spots) {
        raise(spot.face, spot.under);
    }
    const float lowest = *std::ranges::min(spots, {}, [](const Spot& spot) { return *spot.face; }).face;
    std::erase_if(spots, [&](const Spot& spot) { return *spot.face > lowest + kLowEnough; });
    const float flattest = std::ranges::min(spots, {}, &Spot::Gap).Gap();
    const Spot& best = *std::ranges::find_if(spots, [&](const Spot& spot) { return spot.Gap() <= flattest + kFlush; });
    return Vector3{best.middle.x, *best.face, best.middle.y};
}

}  // namespace

void WorkPose::ApplyPose(Workbench& room, const OrnakSword& sword, const ShownForm& form, bool immediate) {
    SetWorking(room, form, room.OnAnvil() == &sword && sword.place == OrnakSword::Place::Anvil);
    const float surface = room.ContactToWorld(borrowed ? borrowed->contact : room.strikeContact->LocalPosition()).y;
    for (const Handle<FormRig> rig : form.rigs) {
        rig->workbenchMode = Working();
        rig->workbenchHeight = surface;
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
    room.strikeContact->SetPosition(form.ContactWorld() + (fit ? fit->landing : Vector3{}));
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
        fit = PrepareAuthoredWorkPose(room, sword, form, borrowed->contact);
    }
    return *fit;
}

void WorkPose::MeasureLanding(const Workbench& room, const OrnakSword& sword, const ShownForm& form) {
    if (form.authored && !landings.contains(form.id)) {
        PrepareAuthoredWorkPose(room, sword, form, borrowed ? borrowed->contact : room.strikeContact->LocalPosition());
    }
}

// The sword may still be on its way, so the form is measured as it will lie once the sword has reached the socket.
// The middle of its underside is then to be where the strike contact was.
WorkPose::Fit WorkPose::PrepareAuthoredWorkPose(const Workbench& room, const OrnakSword& sword, const ShownForm& form,
                                                Vector3 originalContact) {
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

    const Vector3 struck = room.ContactToWorld(originalContact);
    const Vector3 underside{support.center.x, support.Min().y, support.center.z};
    const Matrix4 laid = Matrix4::Compose(struck - underside) * lying;
    if (const std::optional<Vector3> landing = Landing(root, laid, laid.Point(contact), room.strikeHead)) {
        landings[form.id] = laid.Inverse().Point(*landing);
    }
    const auto landing = landings.find(form.id);
    return {atSocket.Inverse().Direction(struck - underside), scale, turn,
            landing == landings.end() ? Vector3{} : laid.Point(landing->second) - laid.Point(contact)};
}

}  // namespace Quorvane
