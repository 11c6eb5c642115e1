#pragma once

#include "workshop/workshop.h"

namespace Quorvane {

/// The player's view as the tail knocks it to the floor. It never ends in a wall or under the furniture.
class PlayerFall {
public:
    /// It starts where the eye is now, and passes through the player and all that is under the `transient` objects.
    PlayerFall(Workshop& room, std::vector<const SceneObject*> transient, float restingFov);

    /// Puts the eye where it is `age` seconds after the blow.
    void Show(float age) const;

private:
    Handle<Camera> view;
    Pose start;
    Pose end;
    float restingFov;
};

/// The red flash of the blow, and the dark that then closes in from the edges of the screen.
class WoundOverlay {
public:
    WoundOverlay();

    void Wound();
    void Heal() { woundedAt.reset(); }
    void Draw() const;

private:
    std::shared_ptr<Texture> deathVignette;
    std::optional<float> woundedAt;
};

}  // namespace Quorvane
