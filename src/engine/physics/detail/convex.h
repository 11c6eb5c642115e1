#pragma once

#include <optional>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/detail/bullet_maths.h"

namespace Engine::Detail {

/// A convex shape at a place in the world. The shape is borrowed.
struct Convex {
    const btConvexShape& shape;
    btTransform pose;

    Convex Moved(Vector3 offset) const {
        return {shape, btTransform(pose.getBasis(), pose.getOrigin() + ToBullet(offset))};
    }
    Bounds WorldBounds() const;
};

/// Where one shape is nearest to an obstacle. The point lies on the obstacle, and the normal leads away from it.
struct Contact {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// The contact's distance is the gap between the two, or below zero how deep they overlap.
Contact MeasureGap(const Convex& convex, const Convex& obstacle);

struct Sweep {
    Vector3 direction;
    float length = 0;

    /// The gap at which the shape counts as having arrived.
    float clearance = 0;

    /// Whether an obstacle that the shape starts in stops it from going deeper, or is passed over.
    bool stopsInside = false;
};

/// Slides `convex` until it meets the obstacle. The contact's distance is how far it went.
std::optional<Contact> SweepAgainst(const Convex& convex, const Sweep& sweep, const Convex& obstacle);

}  // namespace Engine::Detail
