// The half of `Targeting` that finds the target.

#include "dragon/merchant/merchant_item.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "room/room.h"
#include "sword/sword.h"
#include "workshop/first_person.h"
#include "workshop/interactable.h"
#include "workshop/item_slot.h"
#include "workshop/weapon_rack_slot.h"

namespace Quorvane {
namespace {

// A sword on the floor is found within a narrow cone about the view ray, so that it need not be aimed at exactly.
constexpr float kConeWidthPerMetre = 0.055f;
// The cone's radius is 0.055 up to 1 m, grows to 0.11 at 2 m and stops at 0.14 from about 2.5 m.
constexpr float kNarrowestCone = 0.055f;
constexpr float kWidestCone = 0.14f;
// A metre of distance costs as much as 4% of the cone's radius, so aim decides and distance mostly
// settles near ties.
constexpr float kScorePerMetre = 0.04f;
constexpr float kCornerShare = 0.85f;

// A sword may lie this far into the surface that ends the ray.
constexpr float kFloorAllowance = 0.025f;
constexpr float kTouchingDistance = 0.001f;
constexpr float kOcclusionAllowance = 0.005f;

// Ten samples: the centre, the point nearest the view ray, and eight corners drawn in to 85% and
// pulled onto the collider. The `max` keeps the reference point from falling behind the eye.
std::array<Vector3, 10> ProbePoints(const Collider& collider, const Bounds& bounds, const Ray& ray) {
    const Vector3 nearestOnRay = ray.At(std::max(0.0f, Dot(bounds.center - ray.origin, ray.direction)));
    std::array<Vector3, 10> points{bounds.center, collider.ClosestPoint(nearestOnRay)};
    std::ranges::transform(Bounds{bounds.center, bounds.extents * kCornerShare}.Corners(), points.begin() + 2,
                           [&](Vector3 corner) { return collider.ClosestPoint(corner); });
    return points;
}

// Lower is better; a point outside the cone scores infinity.
float PickupScore(Vector3 point, const Ray& ray, float maxDepth) {
    // For a point 2 m along the ray and 0.055 aside, the radius is 0.11 and the score about 0.08 +
    // 0.5 = 0.58.
    const Vector3 offset = point - ray.origin;
    const float along = Dot(offset, ray.direction);
    const float radius = Clamp(along * kConeWidthPerMetre, kNarrowestCone, kWidestCone);
    const float aside = Distance(point, ray.At(along));
    const bool inCone =
        offset.Length() <= Targeting::SwordPickupReach && along > 0 && along <= maxDepth && aside <= radius;
    return inCone ? offset.Length() * kScorePerMetre + aside / radius : kInfinity;
}

}  // namespace

bool Targeting::Target::HasFixture() const {
    return station || rack || item || merchant;
}

void Targeting::Update() {
    // Cleared even when the player is not captured, so no old target lingers.
    Clear();
    if (room.player->Captured()) {
        RefreshInteractionTarget(room.view->ViewportRay({0.5f, 0.5f}));
    }
}

// Expects a cleared target, as Update leaves it: when no fixture is within reach, the fixture
// fields are not written. A sword that is found replaces the fixture entirely.
void Targeting::RefreshInteractionTarget(const Ray& ray) {
    const std::optional<RayHit> fixture = NearestFixture(ray);
    if (fixture && fixture->distance <= Reach) {
        const SceneObject& object = fixture->collider->Owner();
        target.rack = object.GetComponentInParents<OrnakWeaponRackSlot>();
        target.item = object.GetComponentInParents<OrnakItemSlot>();
        target.station = object.GetComponentInParents<OrnakRodedInteractable>();
        target.merchant = object.GetComponentInParents<RodedMerchantItem>();
    }
    // The box by which a great offered sword is picked can reach in front of the bell.
    const bool onBell = target.station && target.station->kind == OrnakRodedInteractable::Kind::Bell;
    // With a full hand, a finished run or the bell in view, no sword is sought and the fixture
    // stays the target.
    if (room.Held() || room.RunComplete() || onBell) {
        return;
    }
    // A fixture beyond Reach is no target itself, but it still hides the swords behind it.
    const float depth = fixture ? fixture->distance : SwordPickupReach;
    OrnakSword* sword = FindDirectSword(ray, depth);
    // The forgiving search runs only when the ray met neither a sword nor a usable fixture, so a
    // near miss cannot take the aim from a slot that is hit exactly.
    if (!sword && !target.HasFixture()) {
        sword = FindPickupSword(ray, depth + kFloorAllowance);
    }
    if (sword) {
        target = {.sword = sword};
    }
}

// Swords never end the ray, but anything else does, even a trigger.
std::optional<RayHit> Targeting::NearestFixture(const Ray& ray) {
    std::optional<RayHit> nearest;
    Physics::RaycastAll(ray, SwordPickupReach, pickupHits, Colliders::SolidAndTriggers);
    for (const RayHit& hit : pickupHits) {
        const bool fixture = !hit.collider->Owner().GetComponentInParents<OrnakSword>() && !IsPlayer(*hit.collider);
        // The hits are compared by distance instead of relying on their order. The nearest is
        // copied out, because PickupPointVisible later refills the same `pickupHits`.
        if (fixture && hit.distance < (nearest ? nearest->distance : SwordPickupReach)) {
            nearest = hit;
        }
    }
    return nearest;
}

OrnakSword* Targeting::FindDirectSword(const Ray& ray, float maxDepth) const {
    OrnakSword* nearest = nullptr;
    for (const Handle<OrnakSword> sword : room.Swords()) {
        if (const auto distance =
                room.carrying.CanPickSword(sword.Get()) ? sword->Raycast(ray, maxDepth) : std::nullopt) {
            nearest = sword.Get();
            // Shortening the ray to the last hit means that a later sword must be nearer to
            // replace it.
            maxDepth = *distance;
        }
    }
    return nearest;
}

OrnakSword* Targeting::FindPickupSword(const Ray& ray, float maxDepth) {
    OrnakSword* best = nullptr;
    float bestScore = kInfinity;
    for (const Handle<OrnakSword> sword : room.Swords()) {
        // CanPickSword also accepts offered swords, but those must be hit directly; the cone
        // serves the floor alone.
        if (!room.carrying.CanPickSword(sword.Get()) || sword->place != OrnakSword::Place::Floor) {
            continue;
        }
        for (const Handle<Collider> collider : sword->PickupColliders()) {
            if (const std::optional<float> score = BetterPickupScore(*sword, collider, ray, maxDepth, bestScore)) {
                best = sword.Get();
                bestScore = *score;
            }
        }
    }
    return best;
}

// Only a point that scores better than `toBeat` is worth the ray that tells whether the eye can see it.
std::optional<float> Targeting::BetterPickupScore(const OrnakSword& sword, Handle<Collider> collider, const Ray& ray,
                                                  float maxDepth, float toBeat) {
    if (!collider || !collider->ActiveAndEnabled()) {
        return std::nullopt;
    }
    const Bounds bounds = collider->WorldBounds();
    // A cheap rejection. The box grows by the widest cone, so it drops no collider whose points
    // could still score.
    if (!Bounds{bounds.center, bounds.extents + Vector3::Uniform(kWidestCone)}.Intersect(ray)) {
        return std::nullopt;
    }
    std::optional<float> better;
    for (const Vector3 point : ProbePoints(*collider, bounds, ray)) {
        const float score = PickupScore(point, ray, maxDepth);
        // Until a point succeeds the mark is `toBeat`, afterwards the collider's own best. An
        // empty result tells the caller that its best sword stands.
        if (score < better.value_or(toBeat) && PickupPointVisible(ray.origin, point, sword)) {
            better = score;
        }
    }
    return better;
}

bool Targeting::PickupPointVisible(Vector3 origin, Vector3 point, const OrnakSword& sword) {
    const float distance = Distance(origin, point);
    // Returning here also keeps the division below from a zero distance.
    if (distance < kTouchingDistance) {
        return true;
    }
    Physics::RaycastAll({origin, (point - origin) / distance}, distance, pickupHits);
    return std::ranges::none_of(pickupHits, [&](const RayHit& hit) {
        // Hits within 5 mm of the point do not hide it, nor do the player's body and the sword's
        // own colliders. Another sword does.
        return hit.distance < distance - kOcclusionAllowance && !IsPlayer(*hit.collider) &&
               hit.collider->Owner().GetComponentInParents<OrnakSword>() != &sword;
    });
}

bool Targeting::IsPlayer(const Collider& collider) const {
    return collider.GetTransform().IsUnder(&room.player->GetTransform());
}

}  // namespace Quorvane
