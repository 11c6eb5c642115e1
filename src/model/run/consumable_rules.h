#pragma once

#include <span>
#include <string_view>

#include "model/rules/sword_effects.h"
#include "model/run/campaign_state.h"

namespace Quorvane {

class RodedCampaign;

/// How a consumable is had.
enum class RodedUseKind {
    Anvil,    ///< Held in the run, and used from the bar on the sword on the anvil.
    Instant,  ///< At work as soon as the merchant sells it; never held.
    Retired,  ///< No longer sold. Units that an old run still holds are paid out.
};

/// What a consumable used at the anvil does to the sword there. Refusals are text keys.
struct RodedAnvilEffect {
    /// The flag that it arms for the next blow, if any.
    bool RodedSwordEffects::* arms = nullptr;

    /// The fever charge that it adds at once.
    int charge = 0;

    /// It takes back the last blow. The room's rewind control does that, not `UseConsumable`.
    bool rewinds = false;

    /// Its refusal while the next blow cannot break the sword anyway (in fever or fully charged); empty when it may be
    /// used then.
    std::string_view whenSafe;

    /// Its refusal while `arms`, or `clashesWith`, is set already.
    std::string_view whenArmed;
    bool RodedSwordEffects::* clashesWith = nullptr;
};

/// Everything that the code knows of one consumable, keyed by its id. Its price, rarity and first day are its row in
/// the economy data, and its name and description are texts.
struct RodedConsumableRule {
    std::string_view id;
    RodedUseKind kind = RodedUseKind::Anvil;

    /// Dearer, and sold singly.
    bool strong = false;

    /// For `Anvil`. A retired one keeps the flag that it armed, which a sword of an old run may still hold.
    RodedAnvilEffect use;

    /// The run's counter that holds its units; without one they are a stack of `consumables`. Saves of every version
    /// keep the ward's and the rewind's units in their counters.
    int CampaignState::* held = nullptr;

    /// For `Instant`: what `units` of it do to the run when bought.
    void (*bought)(RodedCampaign& run, int units) = nullptr;

    /// The gold paid for each unit that an old run holds and can no longer use.
    double refund = 0;

    /// The sound cue, by its name in `QUORVANE_CUES`, that it makes when used or bought; empty for the merchant's
    /// plain sound of a sale.
    std::string_view cue;
};

namespace RodedConsumables {

/// Every consumable that the code knows, retired ones too.
std::span<const RodedConsumableRule> All();

/// None for an id that is no consumable.
const RodedConsumableRule* Find(std::string_view id);

/// Its kind, or none for an id that is no consumable.
bool Is(std::string_view id, RodedUseKind kind);

}  // namespace RodedConsumables

}  // namespace Quorvane
