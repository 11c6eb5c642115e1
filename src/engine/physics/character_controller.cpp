#include "engine/physics/character_controller.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/physics/detail/geometry.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

using Detail::Contact;
using Detail::Geometry;

// The capsule that is swept is this much smaller all round, and keeps this far from everything. So it rests exactly on
// the floor, yet never touches anything, which would leave a contact without a direction.
constexpr float kSkin = 0.01f;
constexpr float kShallowestOverlap = 0.0005f;
constexpr float kShortestMove = 1e-5f;
constexpr int kMostSlides = 4;

// How far in from an edge, and from how high, the surface behind it is felt for.
constexpr float kLedgeProbe = 0.02f;

Vector3 Level(Vector3 v) {
    return {v.x, 0, v.z};
}

/// One move of a capsule among the geometries near it.
class Walker {
public:
    Walker(const CharacterController& body, std::span<const Geometry* const> nearby)
        : capsule(std::max(body.radius - kSkin, kSkin), std::max(body.height - 2 * body.radius, 0.0f)),
          nearby(nearby),
          centerHeight(body.height / 2),
          stepOffset(body.stepOffset),
          leastGroundNormal(std::cos(body.slopeLimit * kDegreesToRadians)),
          feet(body.GetTransform().Position()) {}

    Vector3 Feet() const { return feet; }

    MoveContacts Move(Vector3 motion, bool mayStep) {
        GetClear();
        contacts.above = motion.y > 0 && Advance(kUp * motion.y);
        const Vector3 start = feet;
        const float drop = std::max(-motion.y, 0.0f);
        if (!mayStep || !TryStep(Level(motion), drop)) {
            feet = start;
            Slide(Level(motion));
            Fall(drop, start.y);
        }
        return contacts;
    }

private:
    struct Hit : Contact {
        const Geometry* geometry;
    };

    Detail::Convex Shape() const { return {capsule, Detail::ToBullet(Pose{feet + kUp * centerHeight, {}})}; }

    void GetClear() {
        for (const Geometry* geometry : nearby) {
            if (const std::optional<Contact> overlap = geometry->NearestTo(Shape(), kSkin - kShallowestOverlap)) {
                feet += overlap->normal * (kSkin - overlap->distance);
            }
        }
    }

    /// Goes straight, as far as it can.
    std::optional<Hit> Advance(Vector3 motion) {
        const float length = motion.Length();
        if (length < kShortestMove) {
            return std::nullopt;
        }
        Detail::Sweep sweep{.direction = motion / length, .length = length, .clearance = kSkin, .stopsInside = true};
        std::optional<Hit> first;
        for (const Geometry* geometry : nearby) {
            const std::optional<Contact> contact = geometry->SweptBy(Shape(), sweep);
            if (contact && (!first || contact->distance < first->distance)) {
                first = Hit{*contact, geometry};
                sweep.length = contact->distance;
            }
        }
        feet += sweep.direction * sweep.length;
        return first;
    }

    void Slide(Vector3 motion) {
        contacts.sides = false;
        Vector3 left = motion;
        // A slide that has turned back on the move is in a corner, where going on would only shake.
        for (int slide = 0; slide < kMostSlides && Dot(left, motion) > 0; ++slide) {
            const std::optional<Hit> hit = Advance(left);
            if (!hit) {
                return;
            }
            const bool isRamp = hit->normal.y >= leastGroundNormal;
            contacts.sides |= !isRamp;
            left -= left.Normalized() * hit->distance;
            left = isRamp ? ProjectOnPlane(left, hit->normal) : ProjectOnPlane(Level(left), Level(hit->normal));
        }
    }

    /// Comes down until it stands, slipping off what is too steep.
    void Fall(float drop, float startHeight) {
        Vector3 left = -kUp * drop;
        for (int slide = 0; slide < kMostSlides && left.y < 0; ++slide) {
            const std::optional<Hit> hit = Advance(left);
            if (!hit) {
                return;
            }
            if (IsFooting(*hit, startHeight)) {
                contacts.below = true;
                return;
            }
            left = ProjectOnPlane(left - left.Normalized() * hit->distance, hit->normal);
        }
    }

    /// Makes the move a step higher and comes down again. False when that does not end on a footing.
    bool TryStep(Vector3 motion, float drop) {
        if (motion.Length() < kShortestMove) {
            return false;
        }
        const float startHeight = feet.y;
        Advance(kUp * stepOffset);
        Slide(motion);
        // Raised, the capsule may have met a lintel that it would have passed under.
        const bool headStruck = contacts.sides && IsClearAtFootLevel(motion, startHeight);
        const std::optional<Hit> landing = Advance(-kUp * (feet.y - startHeight + drop));
        contacts.below = !headStruck && landing && IsFooting(*landing, startHeight);
        return contacts.below;
    }

    bool IsClearAtFootLevel(Vector3 motion, float startHeight) {
        const Vector3 raised = std::exchange(feet, {feet.x, startHeight, feet.z});
        const bool clear = !Advance(motion);
        feet = raised;
        return clear;
    }

    // The round foot meets the edge of a step at a steep angle, so there it is the surface behind the edge that counts.
    bool IsFooting(const Hit& hit, float startHeight) const {
        if (hit.point.y > startHeight + stepOffset + kSkin) {
            return false;
        }
        if (hit.normal.y >= leastGroundNormal) {
            return true;
        }
        const Vector3 above = hit.point + (kUp - Level(hit.normal).Normalized()) * kLedgeProbe;
        const std::optional<Contact> top = hit.geometry->Raycast({above, -kUp}, 2 * kLedgeProbe);
        return top && top->normal.y >= leastGroundNormal;
    }

    btCapsuleShape capsule;
    std::span<const Geometry* const> nearby;
    float centerHeight;
    float stepOffset;
    float leastGroundNormal;
    Vector3 feet;
    MoveContacts contacts;
};

}  // namespace

MoveContacts CharacterController::Move(Vector3 motion) {
    if (!ActiveAndEnabled() || !motion.IsFinite()) {
        return {};
    }
    // Getting clear of an overlap can itself carry the capsule as far as its radius.
    GatherNearby(motion.Length() + stepOffset + radius);
    Walker walker(*this, nearby);
    const MoveContacts contacts = walker.Move(motion, grounded && motion.y <= 0);
    GetTransform().SetPosition(walker.Feet());
    grounded = contacts.below;
    return contacts;
}

void CharacterController::IgnoreCollision(const Collider& other) {
    std::erase_if(ignored, [&](Handle<const Collider> entry) { return !entry || entry == &other; });
    ignored.emplace_back(&other);
}

void CharacterController::Fit(Geometry& target) const {
    target.SetCapsule(radius, height);
    target.Place({GetTransform().Position() + kUp * (height / 2), {}});
}

void CharacterController::GatherNearby(float reach) {
    Bounds region = WorldBounds();
    region.extents += Vector3::Uniform(reach);
    nearby.clear();
    for (const Collider* collider : Active()) {
        const Geometry& candidate = collider->GetGeometry();
        if (!collider->isTrigger && region.Intersects(candidate.WorldBounds()) &&
            !collider->GetTransform().IsUnder(&GetTransform()) &&
            std::ranges::find(ignored, Handle(collider)) == ignored.end()) {
            nearby.push_back(&candidate);
        }
    }
}

}  // namespace Engine
