#include "engine/physics/detail/convex.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace Engine::Detail {
namespace {

constexpr float kArrived = 1e-5f;
constexpr int kMostSweepSteps = 24;

// A path that closes in more slowly than this runs along the surface, as one that has just slid off it does.
constexpr float kGrazing = 1e-4f;

}  // namespace

Bounds Convex::WorldBounds() const {
    btVector3 min;
    btVector3 max;
    shape.getAabb(pose, min, max);
    return Bounds::FromCorners(FromBullet(min), FromBullet(max));
}

Contact MeasureGap(const Convex& convex, const Convex& obstacle) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = convex.pose;
    input.m_transformB = obstacle.pose;
    btPointCollector nearest;
    btGjkPairDetector(&convex.shape, &obstacle.shape, &simplex, &depth).getClosestPoints(input, nearest, nullptr);
    if (!nearest.m_hasResult) {
        // Shapes that only just touch give the search no direction to work with.
        return {FromBullet(convex.pose.getOrigin()), {}, 0};
    }
    return {FromBullet(nearest.m_pointInWorld), FromBullet(nearest.m_normalOnBInWorld),
            static_cast<float>(nearest.m_distance)};
}

// Along a straight path the gap between two convex shapes is a convex function, so following its tangent never
// overshoots, and a gap that has stopped closing will not close again.
std::optional<Contact> SweepAgainst(const Convex& convex, const Sweep& sweep, const Convex& obstacle) {
    Contact gap = MeasureGap(convex, obstacle);
    if (gap.distance < 0 && !sweep.stopsInside) {
        return std::nullopt;
    }
    float travelled = 0;
    for (int step = 0; step < kMostSweepSteps; ++step) {
        const float closing = -Dot(gap.normal, sweep.direction);
        const float room = gap.distance - sweep.clearance;
        if (closing < kGrazing) {
            return std::nullopt;
        }
        if (room < kArrived) {
            break;
        }
        // Stopping just short leaves a gap that still has a direction.
        travelled += (room - kArrived / 2) / closing;
        if (travelled > sweep.length) {
            return std::nullopt;
        }
        gap = MeasureGap(convex.Moved(sweep.direction * travelled), obstacle);
    }
    return Contact{gap.point, gap.normal, travelled};
}

}  // namespace Engine::Detail
