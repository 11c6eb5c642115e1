#pragma once

#include "engine/scene/component.h"
#include "quorvane.h"

namespace Quorvane {

/// Marks a station of the workshop. Aiming at any collider on or under its object targets it.
class OrnakRodedInteractable final : public Component {
public:
    /// The ledger, a relic and the vent can be looked at but not used.
    enum class Kind { Furnace, Anvil, Window, Ledger, Relic, Vent, Bell, Reroll, SwordDeposit };

    Kind kind = Kind::Furnace;
    ENGINE_FIELDS(OrnakRodedInteractable, kind)
};

}  // namespace Quorvane
