/*
 * Answers casts, box overlaps and depth questions by going through the active colliders and
 * comparing world bounds before exact shapes. A `Cast` prepares its path once: unit direction,
 * capped length and the bounds of everything it sweeps. The public functions then ask it for the
 * nearest hit, a sorted list, or the hit on one given collider. No state is kept between calls, so
 * the cost grows with the number of active colliders.
 */
#include "engine/physics/queries.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/collider.h"
#include "engine/physics/detail/geometry.h"

namespace Engine::Physics {
namespace {

using Detail::Contact;
using Detail::Convex;
using Detail::Geometry;
using Detail::ToBullet;

// An endless cast is cut off here, which keeps the bounds of its path finite.
constexpr float kLongestCast = 10'000;

bool Wanted(const Collider& collider, Colliders which) {
    return which == Colliders::SolidAndTriggers ||
           (!collider.isTrigger && (which == Colliders::Solid || !collider.Body()));
}

/// A ray, or with a radius a sphere, on its way.
class Cast {
public:
    // A non-finite origin, a zero direction, or a negative or NaN length makes the cast invalid,
    // and it then hits nothing. An infinite length is fine and becomes 10,000.
    Cast(const Ray& path, float radius, float length)
        : ray{path.origin, path.direction.Normalized()},
          radius(radius),
          sweep{ray.direction, std::min(length, kLongestCast)},
          region(Detail::SweptBounds({ray.origin, Vector3::Uniform(radius)}, sweep)),
          valid(ray.origin.IsFinite() && ray.direction.LengthSquared() > 0 && length >= 0) {}

    std::optional<RayHit> Against(Collider& collider) const {
        const Geometry& geometry = collider.GetGeometry();
        if (!valid || !region.Intersects(geometry.WorldBounds())) {
            return std::nullopt;
        }
        const std::optional<Contact> contact = radius > 0 ? SweepSphere(geometry) : geometry.Raycast(ray, sweep.length);
        if (!contact) {
            return std::nullopt;
        }
        return RayHit{&collider, contact->point, contact->normal, contact->distance};
    }

    std::optional<RayHit> Nearest(Colliders which) const {
        std::optional<RayHit> nearest;
        ForEachHit(which, [&](const RayHit& hit) {
            // The strict comparison keeps the earlier collider when two hits are equally far.
            if (!nearest || hit.distance < nearest->distance) {
                nearest = hit;
            }
        });
        return nearest;
    }

    void Collect(Colliders which, std::vector<RayHit>& hits) const {
        hits.clear();
        ForEachHit(which, [&](const RayHit& hit) {
            // Inserting in place keeps the list sorted without a second pass. With distances 2 and
            // 5 present, another 2 goes in at index 1, behind its equal.
            hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &RayHit::distance), hit);
        });
    }

private:
    std::optional<Contact> SweepSphere(const Geometry& geometry) const {
        const btSphereShape sphere(radius);
        return geometry.SweptBy({sphere, ToBullet(Pose{ray.origin, {}})}, sweep);
    }

    template <class Visit>
    void ForEachHit(Colliders which, Visit&& visit) const {
        for (Collider* collider : Collider::Active()) {
            if (const std::optional<RayHit> hit = Wanted(*collider, which) ? Against(*collider) : std::nullopt) {
                visit(*hit);
            }
        }
    }

    // The order of these members matters, as they are initialized in it: `sweep` reads the unit
    // direction in `ray`, and `region` reads both.
    Ray ray;
    float radius;
    Detail::Sweep sweep;
    Bounds region;
    bool valid;
};

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float length, Colliders which) {
    return Cast(ray, 0, length).Nearest(which);
}

std::optional<RayHit> SphereCast(const Ray& ray, float radius, float length, Colliders which) {
    return Cast(ray, radius, length).Nearest(which);
}

void RaycastAll(const Ray& ray, float length, std::vector<RayHit>& hits, Colliders which) {
    Cast(ray, 0, length).Collect(which, hits);
}

void SphereCastAll(const Ray& ray, float radius, float length, std::vector<RayHit>& hits, Colliders which) {
    Cast(ray, radius, length).Collect(which, hits);
}

// Neither `Wanted` nor the active list is consulted here, so a trigger can be hit too.
std::optional<RayHit> Raycast(const Ray& ray, float length, Collider& collider) {
    return Cast(ray, 0, length).Against(collider);
}

void OverlapBox(const Bounds& box, std::vector<Collider*>& found, Colliders which) {
    btBoxShape shape(ToBullet(box.extents));
    // Bullet gives a box shape a collision margin by default; at 0 the probe has none.
    shape.setMargin(0);
    const Convex probe{shape, ToBullet(Pose{box.center, {}})};
    found.clear();
    for (Collider* collider : Collider::Active()) {
        const Geometry& geometry = collider->GetGeometry();
        // The cheap tests come first, so the exact one runs just for wanted colliders whose bounds
        // meet the box.
        if (Wanted(*collider, which) && box.Intersects(geometry.WorldBounds()) && geometry.NearestTo(probe, 0)) {
            found.push_back(collider);
        }
    }
}

// Measures each convex part of `a` near `b` on its own and keeps the deepest, not the sum. Overlap
// is a negative distance, so parts at -0.01 and -0.03 give 0.03.
float Penetration(const Collider& a, const Collider& b) {
    float depth = 0;
    a.GetGeometry().ForEachConvex(b.WorldBounds(), [&](const Convex& part) {
        if (const std::optional<Contact> overlap = b.GetGeometry().NearestTo(part, 0)) {
            depth = std::max(depth, -overlap->distance);
        }
    });
    return depth;
}

}  // namespace Engine::Physics
