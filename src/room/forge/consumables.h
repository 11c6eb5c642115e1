#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sound/audio.h"

namespace Quorvane {

class OrnakRodedRoom;
struct RodedItemDefinition;

/// Choosing and using, at the anvil, the consumables that the run owns.
class Consumables {
public:
    explicit Consumables(OrnakRodedRoom& room) : room(room) {}

    bool Visible() const;

    /// In the order of the catalogue. Good until the next call of anything here.
    std::span<const RodedItemDefinition* const> OwnedUses() const;

    /// The chosen one, or the first when that has run out. Null when none is owned.
    const RodedItemDefinition* SelectedConsumable() const;
    void Select(std::string_view id) { selectedUse = id; }

    /// The caption of the key that selects the consumable at this place; empty when there is none.
    static std::string_view KeyLabel(std::size_t index);

    /// The names of those that wait for the next blow on the anvil's sword.
    const std::string& ConsumableState() const;

    void UpdateInput();

    /// The sound that a consumable makes when it is used or bought, as its rule names it; none for a plain sale.
    static std::optional<OrnakRodedAudio::Cue> CueOf(std::string_view id);

private:
    void CycleUse(int step);
    bool UseSelectedConsumable();

    OrnakRodedRoom& room;
    std::string selectedUse = "ward";

    // Kept only so that asking in every frame allocates nothing.
    mutable std::vector<const RodedItemDefinition*> ownedUses;
    mutable std::string armedUseNames;
};

}  // namespace Quorvane
