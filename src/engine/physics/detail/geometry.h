#pragma once

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/detail/convex.h"

namespace Engine {
struct MeshData;
}

namespace Engine::Detail {

/// The space that a collider takes up: a shape at its true size, and a pose. It starts out empty.
class Geometry {
public:
    /// Null while empty. Whoever hands the shape to Bullet shares it, so that it outlives a change of size.
    const std::shared_ptr<btCollisionShape>& Shape() const { return shape; }
    const btTransform& WorldPose() const { return pose; }
    const Bounds& WorldBounds() const { return bounds; }

    /// Counts the calls of `Place`.
    std::uint32_t Revision() const { return revision; }

    /// These keep the present shape when it already has the size.
    void SetBox(Vector3 size);
    void SetCapsule(float radius, float height);

    /// Takes a scaled copy. A mesh with no triangles, or with faults, leaves the geometry empty.
    void SetTriangles(const MeshData& mesh, Vector3 scale);

    /// Call this after setting the shape.
    void Place(const Pose& worldPose);

    /// Nothing for a ray that starts inside, or that meets a triangle from behind.
    std::optional<Contact> Raycast(const Ray& ray, float length) const;
    std::optional<Contact> SweptBy(const Convex& convex, const Sweep& sweep) const;

    /// The nearest or deepest contact with `convex`, if their gap is at most `reach`.
    std::optional<Contact> NearestTo(const Convex& convex, float reach) const;

    /// A point inside is its own closest point.
    Vector3 ClosestPoint(Vector3 point) const;

    /// Visits the whole of a convex geometry, and otherwise each triangle that may reach into `region`.
    template <class Visit>
    void ForEachConvex(const Bounds& region, Visit&& visit) const;

private:
    bool IsBox() const { return shape && shape->getShapeType() == BOX_SHAPE_PROXYTYPE; }
    void VisitTriangles(const Bounds& region, btTriangleCallback& callback) const;
    std::optional<Contact> RaycastBox(const Ray& ray, float length) const;
    std::optional<Contact> RaycastTriangles(const Ray& ray, float length) const;

    std::shared_ptr<btCollisionShape> shape;
    Vector3 dimensions;
    btTransform pose = btTransform::getIdentity();
    Bounds bounds;
    std::uint32_t revision = 0;
};

/// All the space that `bounds` passes through on a sweep.
Bounds SweptBounds(Bounds bounds, const Sweep& sweep);

template <class Visit>
void Geometry::ForEachConvex(const Bounds& region, Visit&& visit) const {
    struct Callback final : btTriangleCallback {
        Callback(const btTransform& pose, Visit& visit) : pose(pose), visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            visit(Convex{triangle, pose});
        }
        const btTransform& pose;
        Visit& visit;
    };

    if (shape && shape->isConvex()) {
        visit(Convex{static_cast<const btConvexShape&>(*shape), pose});
    } else if (shape) {
        Callback callback(pose, visit);
        VisitTriangles(region, callback);
    }
}

}  // namespace Engine::Detail
