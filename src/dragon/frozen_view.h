#pragma once

#include "workshop/workshop.h"

namespace Quorvane {

/// Takes the eye away from the player so that a sequence can move it, and gives it back.
class FrozenView {
public:
    bool Frozen() const { return static_cast<bool>(room); }
    void Freeze(Workshop& owner);

    /// Has the release leave the eye where it is now, and not where it was taken.
    void KeepPose();

    /// After a terminal release the player stays disabled, and the cursor is free.
    void Release(bool terminal);

private:
    Handle<Workshop> room;
    Pose savedPose;
    float savedFov = 0;
    bool playerWasEnabled = false;
};

}  // namespace Quorvane
