#pragma once

#include <optional>

#include "sword/form/shown_form.h"
#include "sword/workbench.h"

namespace Quorvane {

/// Lays a form on the anvil while its sword is worked, and eases it back under the sword afterwards. For that time it
/// borrows the room's strike contact and the player's work camera.
class WorkPose {
public:
    static constexpr WorkCamera kWorkCamera{.eyeOffset = {0, 0, 0.08f}, .lookPitch = 19, .fieldOfView = 65};
    static constexpr Vector3 kWorkEuler{0, 145, 0};
    static constexpr Vector3 kUnmeasuredWorkPosition{-0.14f, -0.08f, 0.035f};
    static constexpr float kEaseRate = 16;

    bool Working() const { return borrowed.has_value(); }

    /// One frame's step, or the whole way when `immediate`.
    void ApplyPose(Workbench& room, const OrnakSword& sword, const ShownForm& form, bool immediate);

    /// Puts the room's strike contact on the blade while it is worked.
    void FollowContact(Workbench& room, const ShownForm& form) const;

    /// The form has changed, and must be fitted to the anvil afresh.
    void ForgetFit() { fit.reset(); }

    /// Finds where the hammer will land on a form, wherever its sword is now, if that is not known yet. It reads the
    /// form's meshes, so it must come before they give up their data.
    void MeasureLanding(const Workbench& room, const OrnakSword& sword, const ShownForm& form);

    /// Ends the work and gives back what was borrowed, if the room is still there.
    void RestoreWork(Workbench* room);

private:
    struct Borrowed {
        Vector3 contact;
        WorkCamera camera;
    };

    /// The model's place under its sword.
    struct Fit {
        Vector3 position;
        float scale = 0;
        Quaternion rotation;

        /// Where the hammer's face meets the form, from its contact, in the room's space.
        Vector3 landing;
    };

    void SetWorking(Workbench& room, const ShownForm& form, bool working);
    Fit Target(const Workbench& room, const OrnakSword& sword, const ShownForm& form);
    static Fit PrepareAuthoredWorkPose(const Workbench& room, const OrnakSword& sword, const ShownForm& form,
                                       Vector3 originalContact);

    std::optional<Borrowed> borrowed;
    std::optional<Fit> fit;
};

}  // namespace Quorvane
