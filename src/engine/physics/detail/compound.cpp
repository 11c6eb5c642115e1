/*
 * Joins convex shapes into one Bullet compound. The constructor records where the parts sit on the
 * object, weighs them to find the mass frame, and then lays the children out relative to that
 * frame, so weighing must come first. The recorded parts later show whether the solid still fits
 * its geometries.
 */
#include "engine/physics/detail/compound.h"

#include <numeric>

#include "engine/physics/detail/geometry.h"

namespace Engine::Detail {
namespace {

// Well above the rounding of a transform, and well below what anyone could see.
constexpr double kPoseTolerance = 1e-4;

// A blade turns about its length so easily that the solver would leave it quivering.
constexpr double kLeastShareOfLargestInertia = 0.03;

btVector3 SizeOf(const btCollisionShape& shape) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    return max - min;
}

bool SamePose(const btTransform& a, const btTransform& b) {
    double error = a.getOrigin().distance2(b.getOrigin());
    for (int row = 0; row < 3; ++row) {
        error += a.getBasis()[row].distance2(b.getBasis()[row]);
    }
    return error < kPoseTolerance * kPoseTolerance;
}

}  // namespace

Compound::Compound(std::span<const Geometry* const> geometries, const btTransform& origin) {
    for (const Geometry* geometry : geometries) {
        parts.push_back({geometry->Shape(), origin.inverseTimes(geometry->WorldPose())});
    }
    // Without parts there is no mass to divide by, so the identity frame and unit inertia stay.
    if (!parts.empty()) {
        Weigh();
    }
    for (const Part& part : parts) {
        shape.addChildShape(massFrame.inverseTimes(part.pose), part.shape.get());
    }
}

bool Compound::Matches(std::span<const Geometry* const> geometries, const btTransform& origin) const {
    return std::ranges::equal(parts, geometries, [&](const Part& part, const Geometry* geometry) {
        return part.shape == geometry->Shape() && SamePose(part.pose, origin.inverseTimes(geometry->WorldPose()));
    });
}

void Compound::Weigh() {
    btCompoundShape whole(false);
    std::vector<btScalar> masses;
    for (const Part& part : parts) {
        const btVector3 size = SizeOf(*part.shape);
        whole.addChildShape(part.pose, part.shape.get());
        // The volume of a part's bounding box stands in for its mass: 0.1 by 0.2 by 1 counts as
        // 0.02.
        masses.push_back(size.x() * size.y() * size.z());
        thickness = std::min(thickness, size[size.minAxis()]);
    }
    whole.calculatePrincipalAxisTransform(masses.data(), massFrame, inertia);
    // Dividing by the total leaves inertia for a mass of one, which the body multiplies by its own
    // mass.
    inertia /= std::accumulate(masses.begin(), masses.end(), 0.0);
    const double least = inertia[inertia.maxAxis()] * kLeastShareOfLargestInertia;
    inertia.setMax({least, least, least});
}

}  // namespace Engine::Detail
