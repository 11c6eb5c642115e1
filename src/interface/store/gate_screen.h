#pragma once

#include "engine/scene/component.h"
#include "quorvane.h"

namespace Quorvane {

/// Draws the store's gate over every screen of the game, for as long as it blocks.
class GateScreen final : public Component {
public:
    static constexpr int kPriority = -2500;

    void OnCreate() override;
    void OnGui() override;

private:
    /// The documents are offered only when the settings that name them are valid.
    bool linksShown = false;
};

}  // namespace Quorvane
