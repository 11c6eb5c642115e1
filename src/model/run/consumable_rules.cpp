/*
 * Keeps one constant table of what each consumable does, and looks its rows up by id. Fields that
 * a row leaves out take the defaults of `RodedConsumableRule`, so a row without a kind is an
 * `Anvil` one. `Deliver` and `Forget` are reached through a row's `bought` pointer and change the
 * run directly, while `refund` is what `MigrateConsumables` pays for units left in a stack.
 */
#include "model/run/consumable_rules.h"

#include <algorithm>
#include <array>

#include "model/rules/economy.h"
#include "model/run/campaign.h"

namespace Quorvane {
namespace {

using RodedEconomy::Increment;
using Effects = RodedSwordEffects;

constexpr double kSwordsPerDelivery = 2;
constexpr int kStarShardCharge = 3;

// The product is a double, cut to an int: 3 units add 6 swords.
void Deliver(RodedCampaign& run, int units) {
    run.deliveryBonus = Increment(run.deliveryBonus, TruncateToInt(kSwordsPerDelivery * units));
}

/// The dragon forgets one anger mark. It does so once in a run, which the merchant's stock sees to.
void Forget(RodedCampaign& run, int /*units*/) {
    // Needs at least one mark, as the count falls unconditionally, and by one whatever the units.
    // Raising `oblivionUsed` also keeps `MigrateConsumables` from spending a held unit on another
    // mark.
    --run.missedTributes;
    run.oblivionBought = Increment(run.oblivionBought);
    run.oblivionUsed = Increment(run.oblivionUsed);
}

// clang-format off
constexpr auto kConsumables = std::to_array<RodedConsumableRule>({
    {.id = "ward", .use = {.arms = &Effects::wardArmed, .whenSafe = "use.unavailable", .whenArmed = "use.unavailable"},
     .held = &CampaignState::wardCharges, .cue = "WardArm"},
    {.id = "rewind", .strong = true, .use = {.rewinds = true}, .held = &CampaignState::rewindCharges, .cue = "WardArm"},
    {.id = "chalk", .use = {.arms = &Effects::chalkArmed, .whenArmed = "use.already"}, .cue = "ChalkUse"},
    {.id = "powder", .strong = true,
     .use = {.arms = &Effects::powderArmed, .whenSafe = "use.normal_only", .whenArmed = "use.already",
             .clashesWith = &Effects::candleArmed},
     .cue = "PowderUse"},
    {.id = "starshard", .use = {.charge = kStarShardCharge, .whenSafe = "use.normal_only"}, .cue = "StarCharge"},
    {.id = "delivery", .kind = RodedUseKind::Instant, .bought = Deliver, .cue = "ContractStamp"},
    {.id = "oblivion", .kind = RodedUseKind::Instant, .strong = true, .bought = Forget, .refund = 6300,
     .cue = "IncenseFade"},
    {.id = "oil", .kind = RodedUseKind::Retired, .refund = 840},
    {.id = "candle", .kind = RodedUseKind::Retired, .use = {.arms = &Effects::candleArmed}, .refund = 700},
    {.id = "steelcore", .kind = RodedUseKind::Retired, .refund = 700},
    {.id = "contractink", .kind = RodedUseKind::Retired, .refund = 1680},
    {.id = "echodust", .kind = RodedUseKind::Retired, .use = {.arms = &Effects::dustArmed}, .refund = 1260},
});
// clang-format on

}  // namespace

namespace RodedConsumables {

std::span<const RodedConsumableRule> All() {
    return kConsumables;
}

// Searches in table order and gives the first match, so ids must be unique. The pointer leads into
// the constant table and stays valid while the program runs.
const RodedConsumableRule* Find(std::string_view id) {
    const auto rule = std::ranges::find(kConsumables, id, &RodedConsumableRule::id);
    return rule == kConsumables.end() ? nullptr : &*rule;
}

bool Is(std::string_view id, RodedUseKind kind) {
    const RodedConsumableRule* rule = Find(id);
    // An unknown id gives false for every kind, so false for `Retired` does not prove that the id
    // is known.
    return rule && rule->kind == kind;
}

}  // namespace RodedConsumables

}  // namespace Quorvane
