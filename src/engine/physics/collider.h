#pragma once

#include <memory>
#include <span>

#include "engine/core/math/shapes.h"
#include "engine/scene/component.h"

namespace Engine {

class Mesh;
class RigidBody;

namespace Detail {
class Obstacle;
class Simulation;
class Geometry;
}  // namespace Detail

/// A shape that queries find and bodies run into while it is active and enabled. A change of its fields or of its
/// transform shows at once.
class Collider : public Component {
public:
    /// A trigger stops nothing, and only the queries that ask for triggers find it.
    bool isTrigger = false;
    ENGINE_FIELDS(Collider, isTrigger)

    ~Collider() override;

    /// All that are active and enabled, in the order in which they became so.
    static std::span<Collider* const> Active();

    /// The nearest enabled body on this object or above it, kinematic or not. Null for scenery.
    RigidBody* Body() const;

    /// These two also work while the collider is disabled. A point inside is its own closest point.
    Bounds WorldBounds() const;
    Vector3 ClosestPoint(Vector3 point) const;

    /// For the rest of the physics.
    const Detail::Geometry& GetGeometry() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { FindBody(); }

protected:
    /// All that the shape is made from, apart from the transform.
    struct Form {
        Vector3 center;
        Vector3 size;
        std::uint64_t meshVersion = 0;

        bool operator==(const Form&) const = default;
    };

    Collider();

    virtual Form CurrentForm() const = 0;
    virtual void Fit(Detail::Geometry& geometry) const = 0;

private:
    friend class RigidBody;
    friend class Detail::Simulation;

    void FindBody();

    /// False for what only queries can meet.
    virtual bool StopsBodies() const { return !isTrigger; }

    Handle<Component> body;
    std::unique_ptr<Detail::Geometry> geometry;
    std::unique_ptr<Detail::Obstacle> obstacle;
    mutable Form fittedForm;
    mutable std::uint32_t fittedRevision = 0;
};

class BoxCollider final : public Collider {
public:
    /// In the object's own space.
    Vector3 center;
    Vector3 size = kUnitScale;
    ENGINE_DERIVED_FIELDS(BoxCollider, Collider, center, size)

    /// Makes this the given box of the object's own space.
    void SetBox(const Bounds& box) {
        center = box.center;
        size = box.Size();
    }

private:
    Form CurrentForm() const override { return {center, size}; }
    void Fit(Detail::Geometry& target) const override;
};

/// The triangles of a mesh, which may be concave and may be edited. It is for scenery: a moving body leaves it out.
class MeshCollider final : public Collider {
public:
    /// Left empty, it becomes the mesh that the object shows when the collider is created.
    std::shared_ptr<Mesh> mesh;
    ENGINE_DERIVED_FIELDS(MeshCollider, Collider, mesh)

    void OnCreate() override;

private:
    Form CurrentForm() const override;
    void Fit(Detail::Geometry& target) const override;

    mutable Vector3 bakedScale;
    mutable std::uint64_t bakedVersion = 0;
};

}  // namespace Engine
