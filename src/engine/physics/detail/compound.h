#pragma once

#include <memory>
#include <span>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

namespace Engine::Detail {

class Geometry;

/// Convex geometries joined into one solid of even density. Its shape is laid out round its centre of mass, along its
/// axes of inertia, as Bullet needs.
class Compound {
public:
    /// `origin` is the world pose of the object that the geometries belong to.
    Compound(std::span<const Geometry* const> geometries, const btTransform& origin);

    /// False once a geometry has come, gone, changed its size or moved on the object.
    bool Matches(std::span<const Geometry* const> geometries, const btTransform& origin) const;

    btCompoundShape& Shape() { return shape; }

    /// The frame of the shape, in the object's space.
    const btTransform& MassFrame() const { return massFrame; }
    const btVector3& InertiaPerMass() const { return inertia; }

    /// The least size of any part, and how far the solid reaches from its centre.
    double Thickness() const { return thickness; }
    double Reach() const { return shape.getAngularMotionDisc(); }

private:
    struct Part {
        std::shared_ptr<btCollisionShape> shape;
        btTransform pose;
    };

    void Weigh();

    std::vector<Part> parts;
    btCompoundShape shape{false};
    btTransform massFrame = btTransform::getIdentity();
    btVector3 inertia{1, 1, 1};
    double thickness = BT_LARGE_FLOAT;
};

}  // namespace Engine::Detail
