#pragma once

#include "engine/core/math/color.h"
#include "quorvane.h"

namespace Quorvane {

/// The colours of the anvil board: dark inks on parchment in the blue-gold style, bright ones on black in the plain.
struct BoardStyle {
    bool blueGold = true;

    /// The plain style's table. Any number that is not an outcome counts as a great success.
    static Color OutcomeColor(int outcome);
    Color DisplayOutcomeColor(int outcome) const;

    Color ChargeOffColor() const;
    Color ChargeOnColor(bool fever) const;
    Color ChargeEmissionColor() const;
    Color FullChargeTextColor() const;
    Color IdleResultColor() const;
};

}  // namespace Quorvane
