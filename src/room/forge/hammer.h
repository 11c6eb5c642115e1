#pragma once

#include "engine/core/math/quaternion.h"
#include "room/hands/motion.h"

namespace Quorvane {

class OrnakRodedRoom;

/// The hammer's motions. It swings in the xy plane of its parent; `speed` divides every duration.
class Hammer {
public:
    explicit Hammer(OrnakRodedRoom& room) : room(room) {}

    Routine TakeUp();
    Routine PutAway();
    void SnapToReady() const;
    void SnapToPark() const;

    /// Ends at the instant of impact.
    Routine SwingDown(float speed);
    Routine Rebound(float speed);

private:
    enum class Pace { Eased, Accelerating };

    Routine FlyTo(Handle<Transform> rest, Flight flight);
    Routine HammerPose(Pose target, float seconds, Pace pace);
    Pose ReadyPose() const;

    OrnakRodedRoom& room;

    /// Fixed when the swing begins: the blow may change the blade, and with it the point of contact.
    Vector3 impactPosition;
};

}  // namespace Quorvane
