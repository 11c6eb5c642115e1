/*
 * Blends a transform from its starting pose toward the destination's current pose, adding a sine
 * lift that is zero at both ends.
 */
#include "room/hands/motion.h"

namespace Quorvane {

Routine Move(Handle<Transform> moving, Handle<Transform> destination, Flight flight) {
    const Pose start = moving->GetPose();
    moving->SetParent(nullptr);
    co_await Tween(flight.seconds, [&](float t) {
        Pose pose = Lerp(start, destination->GetPose(), t);
        pose.position.y += std::sin(t * kPi) * flight.arc;
        moving->SetPose(pose);
    });
    moving->SetPose(destination->GetPose());
}

}  // namespace Quorvane
