/*
 * Keeps each transform's local pose and scale, and derives the world matrix and rotation from them
 * on demand. A change marks the transform and all below it stale through `Invalidate`; the next
 * world getter goes through `LocalToWorld`, which refreshes the parents first. `Link` only changes
 * the hierarchy, while `SetParent` also checks the move and can keep the world pose.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

float DivideOrKeep(float wanted, float unit, float fallback) {
    return unit == 0 ? fallback : wanted / unit;
}

// The lengths of a matrix's axes, measured along the axes of a rotation.
Vector3 ScaleAlong(const Matrix4& matrix, Quaternion rotation) {
    // A dot product keeps the sign, so a mirrored axis gives a negative scale where a plain length
    // would not.
    return {Dot(matrix.columns[0].Xyz(), rotation * kRight), Dot(matrix.columns[1].Xyz(), rotation * kUp),
            Dot(matrix.columns[2].Xyz(), rotation * kForward)};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    if (position != localPosition) {
        localPosition = position;
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation != localRotation) {
        localRotation = rotation.Normalized();
        Invalidate();
    }
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale != localScale) {
        localScale = scale;
        Invalidate();
    }
}

void Transform::SetLocalPose(const Pose& pose) {
    SetLocalPosition(pose.position);
    SetLocalRotation(pose.rotation);
}

Quaternion Transform::Rotation() const {
    LocalToWorld();
    return worldRotation;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation.Normalized() : rotation);
}

void Transform::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

Vector3 Transform::WorldScale() const {
    return parent ? ScaleAlong(LocalToWorld(), Rotation()) : localScale;
}

const Matrix4& Transform::LocalToWorld() const {
    if (stale) {
        const Matrix4 local = Matrix4::Compose(localPosition, localRotation, localScale);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        // `parent->worldRotation` is read directly, which works only because the line above has
        // just refreshed the parent.
        worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
        // Counts rebuilds, not changes: three setter calls between two reads raise it by one.
        ++revision;
        stale = false;
    }
    return localToWorld;
}

std::uint32_t Transform::Revision() const {
    LocalToWorld();
    return revision;
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

void Transform::SetParent(Transform* newParent, Keep keep) {
    if (newParent == parent) {
        return;
    }
    // `IsUnder` is true for the transform itself, so this also refuses to make it its own parent.
    if (newParent && (newParent->IsUnder(this) || newParent->Owner().InScene() != Owner().InScene())) {
        throw std::logic_error("\"" + Name() + "\" cannot be put under \"" + newParent->Name() + "\".");
    }
    // Both must be taken before `Link`, after which the getters answer for the new parent.
    const Pose pose = GetPose();
    const Vector3 scale = WorldScale();
    Link(newParent);
    if (keep == Keep::World) {
        SetPose(pose);
        // The world scale that a local scale of 1 would have here. With a wanted scale of 6 under
        // a parent scaled by 2, `unit` is 2 and the local scale becomes 3. It depends on the new
        // local rotation, so `SetPose` goes first.
        const Vector3 unit =
            parent ? ScaleAlong(parent->LocalToWorld() * Matrix4::Compose({}, localRotation), Rotation()) : kUnitScale;
        for (int axis = 0; axis < 3; ++axis) {
            // Rounding must not add up over the many times a sword changes hands.
            const float wanted = DivideOrKeep(scale[axis], unit[axis], localScale[axis]);
            localScale[axis] = Approximately(wanted, localScale[axis]) ? localScale[axis] : wanted;
        }
        // The loop writes `localScale` without its setter, so the cached matrices must be marked
        // stale by hand.
        Invalidate();
    }
    Owner().ParentChanged();
}

bool Transform::IsUnder(const Transform* ancestor) const {
    return this == ancestor || (parent && parent->IsUnder(ancestor));
}

Transform* Transform::Find(std::string_view path) const {
    // A child that fits only the start of the path does not end the search. For "A/B", a child "A"
    // without a "B" is passed over, and a sibling named "A/B" is still found.
    for (Transform* child : children) {
        if (Transform* found = child->Match(path)) {
            return found;
        }
    }
    return nullptr;
}

Transform* Transform::Match(std::string_view path) {
    if (!path.starts_with(Name())) {
        return nullptr;
    }
    // The rest must be empty or start with a slash: "Arm" fits "Arm/Hand", but for "Armor" it
    // leaves "or" and fails.
    path.remove_prefix(Name().size());
    if (path.empty()) {
        return this;
    }
    return path.starts_with('/') ? Find(path.substr(1)) : nullptr;
}

Transform* Transform::FindNamed(std::string_view name) {
    Transform* found = Name() == name ? this : nullptr;
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        found = (*child)->FindNamed(name);
    }
    return found;
}

void Transform::Link(Transform* newParent) {
    if (parent) {
        std::erase(parent->children, this);
    }
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
    }
    Invalidate();
}

void Transform::Invalidate() {
    // A child is never fresher than its parent, so there is nothing to do below one that is already stale.
    if (!stale) {
        stale = true;
        for (Transform* child : children) {
            child->Invalidate();
        }
    }
}

}  // namespace Engine
