#pragma once

#include "engine/scene/component.h"
#include "quorvane.h"

namespace Quorvane {

/// What the sound director needs to know of the player, whose component derives from this one.
class Walker : public Component {
public:
    /// In metres, since the scene began.
    virtual float DistanceWalked() const = 0;

    /// True in the work pose at the anvil.
    virtual bool Working() const = 0;
};

}  // namespace Quorvane
