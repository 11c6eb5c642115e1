#pragma once

#include <span>

#include "engine/scene/transform.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakSword;
class RodedDragonHand;

/// The claw and the swords that it takes, moved as one in the window's frame. Whatever is missing or has been destroyed
/// is passed over.
class Haul {
public:
    /// The claw closes on the swords when its origin is at `contact`.
    Haul(Handle<Transform> claw, Vector3 contact);

    /// Shows the claw and throws it forward, open, from the dark to the swords.
    void Reach(float progress) const;
    void Grip(float progress) const;

    /// From now on the swords hang under `window` and follow the claw.
    void Take(std::span<const Handle<OrnakSword>> swords, Transform& window);

    /// Whips everything out of the window, with the swords rattling against each other.
    void Snatch(float progress) const;

    /// Holds everything `distance` out from where it was gripped, twisted by `tilt` degrees.
    void Drag(float distance, float tilt, float grip) const;
    void Hide() const;

    /// How far out it is when it has gone.
    static constexpr float kOutOfSight = 2.05f;

private:
    struct Taken {
        Handle<Transform> sword;
        Pose start;
    };

    void PoseClaw(Vector3 position, float reach, float grip, float pull) const;

    Handle<Transform> claw;
    Handle<RodedDragonHand> hand;
    Vector3 contact;
    std::vector<Taken> taken;
};

}  // namespace Quorvane
