#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math/matrix.h"
#include "engine/scene/component.h"

namespace Engine {

/// Which pose stays as it is when a transform gets a new parent.
enum class Keep { World, Local };

/// The place of a scene object and its links in the hierarchy. Names without "Local" speak of the world.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    Pose LocalPose() const { return {localPosition, localRotation}; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalPose(const Pose& pose);

    Vector3 Position() const { return LocalToWorld().Translation(); }
    Quaternion Rotation() const;
    Pose GetPose() const { return {Position(), Rotation()}; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(const Pose& pose);

    /// The scale along the object's own axes. Under a parent that is both turned and unevenly scaled it is only near.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }

    /// Points take scale, rotation and position; vectors the first two; directions only the rotation.
    Vector3 PointToWorld(Vector3 local) const { return LocalToWorld().Point(local); }
    Vector3 PointToLocal(Vector3 world) const { return WorldToLocal().Point(world); }
    Vector3 VectorToWorld(Vector3 local) const { return LocalToWorld().Direction(local); }
    Vector3 VectorToLocal(Vector3 world) const { return WorldToLocal().Direction(world); }
    Vector3 DirectionToWorld(Vector3 local) const { return Rotation() * local; }
    Vector3 DirectionToLocal(Vector3 world) const { return Rotation().Inverse() * world; }

    /// Changes whenever the world pose or scale may have, so that others can keep what they derived from it.
    std::uint32_t Revision() const;

    Transform* Parent() const { return parent; }
    Transform& Root();

    /// The live list: copy it before a loop that reparents.
    const std::vector<Transform*>& Children() const { return children; }

    /// Null makes it a root. Throws rather than put a transform under itself.
    void SetParent(Transform* newParent, Keep keep = Keep::World);

    /// True for `ancestor` itself too, and false for null.
    bool IsUnder(const Transform* ancestor) const;

    /// The descendant at a path of exact names, such as "Visual/Body". The names may themselves hold slashes.
    Transform* Find(std::string_view path) const;

    /// Like `Find`, for a path that begins with this object's own name.
    Transform* Match(std::string_view path);

    /// The first object of this name at any depth, this one included.
    Transform* FindNamed(std::string_view name);

private:
    friend class SceneObject;
    friend class Template;
    friend class World;

    Transform() = default;

    void Link(Transform* newParent);
    void Invalidate();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = kUnitScale;
    Transform* parent = nullptr;
    std::vector<Transform*> children;

    mutable Matrix4 localToWorld;
    mutable Quaternion worldRotation;
    mutable std::uint32_t revision = 0;
    mutable bool stale = true;
};

}  // namespace Engine
