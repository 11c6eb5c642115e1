/*
 * Brings the player or a floor sword that has left the room back to a usable place. Initialize
 * stores the floor's bounds, against which positions are tested; without them recovery does
 * nothing and a release succeeds where the sword is. RecoverPlayer remembers where the player last
 * had firm ground, and both player and sword recovery fall back on that. Swords marked
 * parkedSupply lie kinematic in numbered grid slots and return there, while others are tried at a
 * list of poses until one is clear.
 */
#include "room/hands/spatial_safety.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "room/room.h"
#include "workshop/first_person.h"

namespace Quorvane {
namespace {

using Place = OrnakSword::Place;
using Tolerance = SpatialSafety::Tolerance;

constexpr float kSmallestFloor = 4;
constexpr float kRoomHeight = 7;

constexpr Tolerance kPlayerTolerance{0.05f, 0.45f};
// The negative margin demands 0.23 of distance from the walls. Being stricter than
// kPlayerTolerance on both counts, it keeps a position remembered as footing from triggering a
// recovery itself.
constexpr Tolerance kFootingTolerance{-0.23f, 0.15f};
constexpr Tolerance kParkedTolerance{0, 0.2f};
constexpr Tolerance kLooseTolerance{0.25f, 1};

constexpr float kGroundCheckSeconds = 0.25f;
constexpr float kHighestFooting = 0.6f;
constexpr float kGroundProbeStart = 0.15f;
constexpr float kGroundProbeLength = 0.4f;
constexpr float kLevelGround = 0.7f;
constexpr float kFootingLift = 0.025f;

constexpr float kHighestCoveredSword = 0.3f;
constexpr float kCoverProbeStart = 1.35f;
// From 1.35 above the floor the ray ends 0.1 above it, short of the floor itself.
constexpr float kCoverProbeLength = 1.25f;
constexpr float kLowestCover = 0.25f;
constexpr float kLevelCover = 0.5f;

// Slot 999 lies in layer 111, which is 111 * 0.045 = 4.995 up and so still below kRoomHeight.
constexpr int kLastLandingSlot = 999;
constexpr Vector3 kLandingSpacing{0.5f, 0.045f, 0.32f};

// A parked sword does not fall, so it is laid right on the rug.
constexpr float kLandingHeight = 0.002f;

// A sword is longer than a slot is wide. At this slant it clears its neighbours.
constexpr float kLandingYaw = 55;

constexpr Tolerance kReleaseTolerance{-0.06f, -0.03f};
constexpr float kOverlapMargin = 0.01f;
constexpr float kAllowedPenetration = 0.002f;
constexpr float kLastResortHeight = 1.2f;

bool IsSolid(Handle<Collider> collider) {
    return collider && collider->ActiveAndEnabled() && !collider->isTrigger;
}

}  // namespace

void SpatialSafety::Initialize() {
    safePlayerPosition = room.player->GetTransform().Position();
    for (BoxCollider* box : FindComponents<BoxCollider>()) {
        const Bounds bounds = box->WorldBounds();
        if (box->Name() == "Foundation" && IsSolid(box) &&
            std::min(bounds.Size().x, bounds.Size().z) > kSmallestFloor) {
            roomFloor = bounds;
            return;
        }
    }
    Log::Warning("Quorvane spatial safety: room foundation not found");
}

// Needs roomFloor to be set, as it dereferences it. The finiteness test matters because
// comparisons with NaN are false, which would let such a point pass as inside. With the floor top
// at 0 and kPlayerTolerance, a height of -0.4 is inside and -0.5 is outside.
bool SpatialSafety::OutsideRoom(Vector3 point, Tolerance tolerance) const {
    const Vector3 offset = Abs(point - roomFloor->center);
    return !point.IsFinite() || point.y < FloorTop() - tolerance.low || point.y > FloorTop() + kRoomHeight ||
           offset.x > roomFloor->extents.x + tolerance.margin || offset.z > roomFloor->extents.z + tolerance.margin;
}

void SpatialSafety::RecoverSpatialState(bool restoring) {
    if (!roomFloor) {
        return;
    }
    // Outside a restore, recovery waits until the room is idle and no start screen or sword
    // delivery is active, so it does not interfere with what those move.
    const bool atRest = room.Idle() && !room.StartScreenActive() && !room.IssuingSwords() && !room.Campaign().finished;
    if (restoring || (atRest && PlayerMayBeMoved())) {
        RecoverPlayer();
    }
    if (restoring || atRest) {
        for (const Handle<OrnakSword> sword : room.Swords()) {
            if (sword && sword->place == Place::Floor) {
                RecoverSword(*sword, restoring);
            }
        }
    }
}

bool SpatialSafety::PlayerMayBeMoved() const {
    const OrnakFirstPerson& player = *room.player;
    return player.Enabled() && !player.actionLocked && !player.Working() &&
           (!room.TutorialActive() || room.StarterChoiceActive());
}

void SpatialSafety::RecoverPlayer() {
    OrnakFirstPerson& player = *room.player;
    const Vector3 position = player.GetTransform().Position();
    if (OutsideRoom(position, kPlayerTolerance)) {
        // The stored position is at the feet and the view pose at the eyes, hence the added
        // height. The viewing direction stays as it was.
        player.AdoptViewPose(safePlayerPosition + kUp * player.eyeHeight, room.view->GetTransform().Rotation());
        Log::Info("Quorvane spatial recovery: player");
        room.saver.RequestCheckpoint();
    } else if (Time::UnscaledNow() >= nextGroundCheck) {
        nextGroundCheck = Time::UnscaledNow() + kGroundCheckSeconds;
        if (SupportedPlayerPosition(position)) {
            safePlayerPosition = position + kUp * kFootingLift;
        }
    }
}

bool SpatialSafety::SupportedPlayerPosition(Vector3 position) {
    if (OutsideRoom(position, kFootingTolerance) || position.y > FloorTop() + kHighestFooting) {
        return false;
    }
    Physics::RaycastAll({position + kUp * kGroundProbeStart, -kUp}, kGroundProbeLength, groundHits, Colliders::Scenery);
    return std::ranges::any_of(groundHits, [&](const RayHit& hit) { return hit.normal.y > kLevelGround; });
}

void SpatialSafety::RecoverSword(OrnakSword& sword, bool restoring) {
    const Vector3 position = sword.GetTransform().Position();
    if (restoring && !sword.parkedSupply && FloorSwordUnderFurniture(sword)) {
        // After a restore a loose sword under furniture joins the parked ones. Its slot has to be
        // chosen first, since ParkSupplySword reads it.
        sword.supplyLandingSlot = FreeLandingSlot(sword);
        ParkSupplySword(sword);
    } else if (sword.parkedSupply) {
        if (restoring || !sword.body->IsKinematic() || OutsideRoom(position, kParkedTolerance)) {
            ParkSupplySword(sword);
        }
    } else if (OutsideRoom(position, kLooseTolerance)) {
        // Inactive colliders do not count as solid, and without a solid one no pose is accepted,
        // so the sword is activated before the attempt.
        sword.Owner().SetActive(true);
        if (!TrySafeSwordRelease(sword, false)) {
            // The failed attempt has put the sword back outside, so it is moved above the
            // remembered player position without a clearance test.
            sword.GetTransform().SetPosition(safePlayerPosition + kUp * kLastResortHeight);
        }
        Log::Info("Quorvane spatial recovery: sword");
        room.saver.RequestCheckpoint();
    }
}

bool SpatialSafety::FloorSwordUnderFurniture(const OrnakSword& sword) {
    const Vector3 position = sword.GetTransform().Position();
    if (position.y > FloorTop() + kHighestCoveredSword) {
        return false;
    }
    const Ray probe{{position.x, FloorTop() + kCoverProbeStart, position.z}, -kUp};
    Physics::RaycastAll(probe, kCoverProbeLength, groundHits, Colliders::Scenery);
    return std::ranges::any_of(groundHits, [&](const RayHit& hit) {
        return hit.normal.y > kLevelCover && hit.point.y > FloorTop() + kLowestCover;
    });
}

int SpatialSafety::FreeLandingSlot(const OrnakSword& sword) const {
    int slot = 0;
    // Captures slot by reference, so each increment changes what is tested. With slots 0, 1 and 3
    // taken by other parked swords the result is 2.
    const auto holdsSlot = [&](Handle<OrnakSword> other) {
        return other && other != &sword && other->parkedSupply && other->supplyLandingSlot == slot;
    };
    while (std::ranges::any_of(room.Swords(), holdsSlot)) {
        ++slot;
    }
    return slot;
}

// Nine slots make a layer, and each layer lies on the one before.
Pose SpatialSafety::SupplyLandingPose(int slot) const {
    slot = Clamp(slot, 0, kLastLandingSlot);
    const int layer = slot / 9;
    // Slot 11 gives layer 1, column 11 % 3 - 1 = 1 and row 11 / 3 % 3 - 1 = -1, so x = 0.5, z =
    // -0.32 and a height of 0.047 above the floor.
    const Vector3 cell{static_cast<float>(slot % 3 - 1), static_cast<float>(layer),
                       static_cast<float>(slot / 3 % 3 - 1)};
    return {Scale(cell, kLandingSpacing) + kUp * (FloorTop() + kLandingHeight), Quaternion::Euler(90, kLandingYaw, 90)};
}

void SpatialSafety::ParkSupplySword(OrnakSword& sword) const {
    const Pose landing = SupplyLandingPose(sword.supplyLandingSlot);
    Transform& transform = sword.GetTransform();
    sword.SetPlace(Place::Floor);
    sword.body->SetKinematic(true);
    sword.parkedSupply = true;
    transform.SetPose(landing);

    std::optional<Bounds> body;
    for (const Handle<Collider> collider : sword.PickupColliders()) {
        if (IsSolid(collider)) {
            Include(body, collider->WorldBounds());
        }
    }
    if (body) {
        // Shifts the pivot by the gap between the landing point and the bounds, so that the solid
        // part is centred on the slot and its lowest point sits at the landing height. With a
        // landing height of 0.002 and a lowest point at -0.05, the pivot goes to 0.004 + 0.05 =
        // 0.054.
        transform.SetPosition(landing.position * 2 - Vector3{body->center.x, body->Min().y, body->center.z});
    }
}

// The sword's place becomes Floor even when the result is false. Candidates are tried by really
// moving the sword, so its pose is restored if none fits.
bool SpatialSafety::TrySafeSwordRelease(OrnakSword& sword, bool carried) {
    Transform& transform = sword.GetTransform();
    const Pose present = transform.GetPose();
    sword.SetPlace(Place::Floor);
    if (!roomFloor) {
        return true;
    }
    for (const Pose& pose : ReleasePoses(present, carried)) {
        transform.SetPose(pose);
        if (ClearSwordPose(sword)) {
            return true;
        }
    }
    transform.SetPose(present);
    return false;
}

std::vector<Pose> SpatialSafety::ReleasePoses(const Pose& present, bool carried) const {
    const Transform& body = room.player->GetTransform();
    const float yaw = body.Rotation().EulerAngles().y;
    const Vector3 middle{roomFloor->center.x, FloorTop(), roomFloor->center.z};
    const std::array anchors{body.Position() + body.Forward() * 0.65f + kUp * 0.9f, body.Position() + kUp * 0.9f,
                             safePlayerPosition + kUp * 1.1f, middle + kUp, middle + kUp * 1.8f};
    const std::array rotations{present.rotation, Quaternion::Euler(90, yaw, 0), Quaternion::Euler(90, yaw + 90, 0)};

    // A carried sword may stay where it is, so its present pose comes first. Then come five
    // anchors with three rotations each, from just ahead of the player to high above the middle of
    // the room: 15 poses, or 16 when carried.
    std::vector<Pose> poses(carried ? 1 : 0, present);
    for (const Vector3 anchor : anchors) {
        for (const Quaternion rotation : rotations) {
            poses.push_back({anchor, rotation});
        }
    }
    return poses;
}

bool SpatialSafety::ClearSwordPose(OrnakSword& sword) {
    const std::span<const Handle<Collider>> colliders = sword.PickupColliders();
    // all_of alone would accept a sword without solid colliders, hence the any_of.
    return std::ranges::any_of(colliders, IsSolid) && std::ranges::all_of(colliders, [&](Handle<Collider> collider) {
               return !IsSolid(collider) || ColliderIsClear(*collider, sword);
           });
}

bool SpatialSafety::ColliderIsClear(const Collider& collider, const OrnakSword& sword) {
    const Bounds bounds = collider.WorldBounds();
    if (OutsideRoom(bounds.Min(), kReleaseTolerance) || OutsideRoom(bounds.Max(), kReleaseTolerance)) {
        return false;
    }
    // The padded box only gathers candidates; Penetration then decides with the colliders
    // themselves. Parts of the sword and of the player do not count as obstacles.
    Physics::OverlapBox({bounds.center, bounds.extents + Vector3::Uniform(kOverlapMargin)}, spatialHits);
    return std::ranges::none_of(spatialHits, [&](const Collider* other) {
        const Transform& place = other->GetTransform();
        return !place.IsUnder(&sword.GetTransform()) && !place.IsUnder(&room.player->GetTransform()) &&
               Physics::Penetration(collider, *other) > kAllowedPenetration;
    });
}

}  // namespace Quorvane
