#pragma once

#include "engine/scene/component.h"
#include "quorvane.h"

namespace Quorvane {

/// Draws, over everything, what a phone's own windows would show for the local stand-ins: the placeholder ad, the
/// policy pages and the ad service's failure dialog.
class StandInScreens final : public Component {
public:
    /// It takes a tap before any screen beneath it can.
    static constexpr int kPriority = -3000;

    /// Before the first scene. It does nothing on the desktop.
    static void Boot();

    void OnGui() override;
};

}  // namespace Quorvane
