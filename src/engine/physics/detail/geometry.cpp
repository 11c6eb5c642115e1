/*
 * Holds a collider's shape and pose, and answers rays, sweeps and nearest-point questions about
 * it. A setter makes the shape, and `Place` then gives it a pose and bounds. Boxes and triangle
 * meshes have their own ray tests, while the other queries run over convex pieces, a mesh giving
 * one for each triangle near the region asked about, and keep the nearest contact. A change of
 * size makes a new shape, so holders of the old one can notice by comparing pointers.
 */
#include "engine/physics/detail/geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/render/meshes/mesh.h"

namespace Engine::Detail {
namespace {

constexpr float kThinnestBox = 0.001f;

// Bullet rounds a box's edges by its margin, and the default of 4 cm is more than a whole blade.
constexpr float kBoxMargin = 0.0002f;

// The tree reads its corners from `triangles`, so the two must live together. Members are
// destroyed in reverse order, which takes the tree down first.
struct TriangleShape {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> tree;
};

class NearestTriangle final : public btTriangleRaycastCallback {
public:
    NearestTriangle(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    // The returned fraction becomes the limit for later triangles, so a farther one is not
    // reported and the last normal stored is that of the nearest hit.
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = hitNormal;
        return fraction;
    }

    std::optional<btVector3> normal;
};

// Overlaps have negative distances, so the deepest one wins over any gap. On a tie the earlier
// contact stays.
void KeepNearer(std::optional<Contact>& nearest, const std::optional<Contact>& candidate) {
    if (candidate && (!nearest || candidate->distance < nearest->distance)) {
        nearest = candidate;
    }
}

}  // namespace

void Geometry::SetBox(Vector3 size) {
    // A negative size counts as its positive twin, and a flat side is thickened: (-2, 0, 1)
    // becomes (2, 0.001, 1). The comparison below needs this final size, or a flat box would be
    // rebuilt on each call.
    size = Max(Abs(size), Vector3::Uniform(kThinnestBox));
    if (!shape || !SamePosition(size, dimensions)) {
        dimensions = size;
        shape = std::make_shared<btBoxShape>(ToBullet(size / 2));
        shape->setMargin(kBoxMargin);
    }
}

void Geometry::SetCapsule(float radius, float height) {
    // Bullet's capsule height runs between the centres of the two caps. Radius 0.5 and height 2
    // give 1, and a height below twice the radius gives 0, which is a sphere.
    const Vector3 size{radius, std::max(height - 2 * radius, 0.0f), radius};
    if (!shape || !SamePosition(size, dimensions)) {
        dimensions = size;
        shape = std::make_shared<btCapsuleShape>(size.x, size.y);
    }
}

void Geometry::SetTriangles(const MeshData& mesh, Vector3 scale) {
    shape.reset();
    if (!mesh.IsConsistent()) {
        return;
    }
    const auto owner = std::make_shared<TriangleShape>();
    // A mirror turns the triangles inside out, and rays see only their fronts.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    for (const std::vector<std::uint32_t>& indices : mesh.submeshes) {
        const auto corner = [&](std::size_t i) { return ToBullet(Scale(mesh.positions[indices[i]], scale)); };
        // Indices left over after the last full triple are ignored, so 8 of them make two
        // triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            owner->triangles.addTriangle(corner(i), corner(i + (mirrored ? 2 : 1)), corner(i + (mirrored ? 1 : 2)));
        }
    }
    if (owner->triangles.getNumTriangles() > 0) {
        // The pointer leads to the tree but owns the whole `TriangleShape`. The tree is built from
        // the triangles as they are now, so all of them must have been added.
        shape = {owner, &owner->tree.emplace(&owner->triangles, true)};
    }
}

void Geometry::Place(const Pose& worldPose) {
    ++revision;
    pose = ToBullet(worldPose);
    // An empty geometry gets bounds of no size at its position.
    btVector3 min = pose.getOrigin();
    btVector3 max = min;
    if (shape) {
        shape->getAabb(pose, min, max);
    }
    bounds = Bounds::FromCorners(FromBullet(min), FromBullet(max));
}

std::optional<Contact> Geometry::Raycast(const Ray& ray, float length) const {
    if (IsBox()) {
        return RaycastBox(ray, length);
    }
    if (shape && shape->isConcave()) {
        return RaycastTriangles(ray, length);
    }
    // A sphere of no radius turns the ray into a sweep. `stopsInside` stays false, so a ray that
    // starts inside finds nothing.
    const btSphereShape point(0);
    return SweptBy({point, ToBullet(Pose{ray.origin, {}})}, {ray.direction, length});
}

std::optional<Contact> Geometry::RaycastBox(const Ray& ray, float length) const {
    const Bounds box = Bounds::FromSize({}, dimensions);
    // A vector times the basis is turned by its inverse, from world to box space. No scale is
    // involved, so distances along the ray are the same in both.
    const Ray local{FromBullet(pose.invXform(ToBullet(ray.origin))),
                    FromBullet(ToBullet(ray.direction) * pose.getBasis())};
    const std::optional<float> distance = box.Intersect(local);
    if (!distance || *distance > length || box.Contains(local.origin)) {
        return std::nullopt;
    }
    const Vector3 entry = local.At(*distance);
    // The entry point lies on the face whose coordinate comes closest to its extent. With extents
    // (1, 2, 3) and entry (-1, 0.5, 1) the differences are (0, -1.5, -2), so the axis is x, and
    // the sign of -1 turns the normal to -x.
    const int face = ToBullet(Abs(entry) - box.extents).maxAxis();
    const Vector3 normal = FromBullet(pose.getBasis().getColumn(face)) * std::copysign(1.0f, entry[face]);
    return Contact{ray.At(*distance), normal, *distance};
}

std::optional<Contact> Geometry::RaycastTriangles(const Ray& ray, float length) const {
    // The tree takes a segment, so an endless ray is cut off beyond the far side of the bounds.
    length = std::min(length, Distance(ray.origin, bounds.center) + bounds.Size().Length());
    const btVector3 from = pose.invXform(ToBullet(ray.origin));
    const btVector3 to = pose.invXform(ToBullet(ray.At(length)));
    NearestTriangle nearest(from, to);
    static_cast<btBvhTriangleMeshShape&>(*shape).performRaycast(&nearest, from, to);
    if (!nearest.normal) {
        return std::nullopt;
    }
    // The fraction is a share of the shortened segment, so it must be multiplied by that length
    // and not by the caller's.
    const float distance = static_cast<float>(nearest.m_hitFraction) * length;
    return Contact{ray.At(distance), FromBullet(pose.getBasis() * *nearest.normal), distance};
}

std::optional<Contact> Geometry::SweptBy(const Convex& convex, const Sweep& sweep) const {
    std::optional<Contact> first;
    ForEachConvex(SweptBounds(convex.WorldBounds(), sweep),
                  [&](const Convex& part) { KeepNearer(first, SweepAgainst(convex, sweep, part)); });
    return first;
}

std::optional<Contact> Geometry::NearestTo(const Convex& convex, float reach) const {
    Bounds region = convex.WorldBounds();
    region.extents += Vector3::Uniform(reach);
    std::optional<Contact> nearest;
    ForEachConvex(region, [&](const Convex& part) { KeepNearer(nearest, MeasureGap(convex, part)); });
    // The region is a box, so a triangle found in it can still be farther away than `reach`.
    return nearest && nearest->distance <= reach ? nearest : std::nullopt;
}

Vector3 Geometry::ClosestPoint(Vector3 point) const {
    if (IsBox()) {
        const Vector3 local = FromBullet(pose.invXform(ToBullet(point)));
        return FromBullet(pose(ToBullet(Bounds::FromSize({}, dimensions).ClosestPoint(local))));
    }
    const btSphereShape probe(0);
    // No part of the shape is farther from the centre than the bounds' diagonal, so this reach
    // always takes in the nearest point.
    const float reach = Distance(point, bounds.center) + bounds.Size().Length();
    const std::optional<Contact> nearest = NearestTo({probe, ToBullet(Pose{point, {}})}, reach);
    return nearest && nearest->distance > 0 ? nearest->point : point;
}

void Geometry::VisitTriangles(const Bounds& region, btTriangleCallback& callback) const {
    btVector3 min;
    btVector3 max;
    // The turned region is boxed again along the mesh's own axes. It can grow, which may bring in
    // extra triangles but loses none.
    btTransformAabb(ToBullet(region.Min()), ToBullet(region.Max()), 0, pose.inverse(), min, max);
    static_cast<const btConcaveShape&>(*shape).processAllTriangles(&callback, min, max);
}

Bounds SweptBounds(Bounds bounds, const Sweep& sweep) {
    // A sweep of 4 along x moves the centre by 2 and widens the extent by 2, so a box from -1 to 1
    // comes to span -1 to 5.
    const Vector3 halfWay = sweep.direction * (sweep.length / 2);
    return {bounds.center + halfWay, bounds.extents + Abs(halfWay) + Vector3::Uniform(sweep.clearance)};
}

}  // namespace Engine::Detail
