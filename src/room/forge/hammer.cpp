/*
 * Flies the hammer between its park and ready places, and swings it in two halves so that the
 * caller can act at the moment of impact. `SwingDown` works out `impactPosition`, and `Rebound`
 * starts from it, so the two must run in that order. The strokes are poses in the parent's space,
 * reached one after another through `HammerPose`.
 */
#include "room/forge/hammer.h"

#include "room/room.h"

namespace Quorvane {
namespace {

constexpr Flight kTakeUp{0.3f, 0.15f};
constexpr Flight kPutAway{0.3f, 0.09f};

// The middle of the hammer's face, in its own space.
constexpr Vector3 kStrikingPoint{-0.18f, 0.28f, 0};

// The offset is from whatever origin `From` is given: the ready position for the raise, the point
// of impact for the fall and the rebound.
struct Stroke {
    Vector3 offset;
    float roll;
    float seconds;

    Pose From(Vector3 origin) const { return {origin + offset, Quaternion::Euler(0, 0, roll)}; }
};
// At speed 1 the blow lands after 0.255 seconds and the hammer is ready 0.31 later; speed 2 halves
// both.
constexpr Stroke kRaise{{-0.12f, 0.33f, -0.04f}, -35, 0.16f};
constexpr Stroke kFall{{}, 90, 0.095f};
constexpr Stroke kRebound{{0.025f, 0.1f, -0.025f}, 62, 0.1f};
constexpr float kReturnSeconds = 0.21f;

}  // namespace

Routine Hammer::TakeUp() {
    return FlyTo(room.hammerReady, kTakeUp);
}

Routine Hammer::PutAway() {
    return FlyTo(room.hammerPark, kPutAway);
}

void Hammer::SnapToReady() const {
    room.hammer->SetPose(room.hammerReady->GetPose());
}

void Hammer::SnapToPark() const {
    room.hammer->SetPose(room.hammerPark->GetPose());
}

Routine Hammer::SwingDown(float speed) {
    const Vector3 contact = room.hammer->Parent()->PointToLocal(room.strikeContact->Position());
    // Finds where the hammer's origin must be for its face to touch the contact point. A roll of
    // 90 turns (-0.18, 0.28) into (-0.28, -0.18), so the origin ends at the contact plus (0.28,
    // 0.18).
    impactPosition = contact - Quaternion::Euler(0, 0, kFall.roll) * kStrikingPoint;
    co_await HammerPose(kRaise.From(ReadyPose().position), kRaise.seconds / speed, Pace::Eased);
    co_await HammerPose(kFall.From(impactPosition), kFall.seconds / speed, Pace::Accelerating);
}

Routine Hammer::Rebound(float speed) {
    co_await HammerPose(kRebound.From(impactPosition), kRebound.seconds / speed, Pace::Eased);
    co_await HammerPose(ReadyPose(), kReturnSeconds / speed, Pace::Eased);
}

Routine Hammer::FlyTo(Handle<Transform> rest, Flight flight) {
    co_await Move(room.hammer, rest, flight);
    // Whichever rest it flew to, the hammer ends under the same parent, so the local poses of a
    // swing are measured in one space.
    room.hammer->SetParent(room.hammerPark->Parent());
}

Routine Hammer::HammerPose(Pose target, float seconds, Pace pace) {
    // Starting from the present pose joins each stroke to the last without a jump.
    const Pose start = room.hammer->LocalPose();
    const auto tick = [&](float t) {
        // The square makes the fall gather speed: half the time covers a quarter of the way, and
        // the hammer is fastest at impact.
        room.hammer->SetLocalPose(Lerp(start, target, pace == Pace::Accelerating ? t * t : SmoothStep(t)));
    };
    co_await Tween(seconds, tick, Ease::Linear);
}

Pose Hammer::ReadyPose() const {
    const Transform& rig = *room.hammer->Parent();
    return {rig.PointToLocal(room.hammerReady->Position()), rig.Rotation().Inverse() * room.hammerReady->Rotation()};
}

}  // namespace Quorvane
