/*
 * Keeps count of consumables and applies those used at the anvil. The rule table decides where a
 * count lives: in a campaign field of its own when the rule names one, otherwise in the
 * `consumables` list. `UseConsumable` checks the day, the count and the sword, lets `TakeEffect`
 * arm or charge the sword, and takes the unit away last, so a refused use costs nothing.
 */
#include "localization/localization.h"
#include "model/rules/economy.h"
#include "model/rules/sword_state.h"
#include "model/run/campaign.h"
#include "model/run/consumable_rules.h"

namespace Quorvane {
namespace {

using RodedLocalization::T;

void AddHeld(int& held, int delta) {
    // Added as doubles so that the sum cannot overflow an `int`. Taking 3 from 2 leaves 0.
    held = std::max(0, TruncateToInt(static_cast<double>(held) + delta));
}

/// `safe` is true when the next blow cannot break the sword anyway.
Refusal TakeEffect(const RodedAnvilEffect& use, RodedSwordEffects& effects, bool safe) {
    // Both refusals come before the first write, so a refused use leaves the effects as they were.
    if (safe && !use.whenSafe.empty()) {
        return T(use.whenSafe);
    }
    if (use.arms) {
        // `arms` and `clashesWith` point to flags in the effects. A use is refused if its own
        // flag, or the one it clashes with, is already set.
        if (effects.*use.arms || (use.clashesWith && effects.*use.clashesWith)) {
            return T(use.whenArmed);
        }
        effects.*use.arms = true;
    }
    if (use.charge > 0) {
        effects.AddCharge(use.charge);
    }
    return std::nullopt;
}

}  // namespace

bool RodedCampaign::IsRodedUse(std::string_view id) {
    return RodedConsumables::Is(id, RodedUseKind::Anvil);
}

bool RodedCampaign::IsInstantPurchase(std::string_view id) {
    return RodedConsumables::Is(id, RodedUseKind::Instant);
}

bool RodedCampaign::StrongConsumable(std::string_view id) {
    const RodedConsumableRule* rule = RodedConsumables::Find(id);
    return rule && rule->strong;
}

bool RodedCampaign::IsRetiredUse(std::string_view id) {
    return RodedConsumables::Is(id, RodedUseKind::Retired);
}

int RodedCampaign::Uses(std::string_view id) const {
    if (const RodedConsumableRule* rule = RodedConsumables::Find(id); rule && rule->held) {
        // `held` is a pointer to a member, so the count is read from this campaign's own field.
        return this->*rule->held;
    }
    const auto stack = std::ranges::find(consumables, id, &RodedUseStack::id);
    return stack == consumables.end() ? 0 : stack->count;
}

void RodedCampaign::AddUses(std::string_view id, int delta) {
    if (const RodedConsumableRule* rule = RodedConsumables::Find(id); rule && rule->held) {
        AddHeld(this->*rule->held, delta);
    } else if (const auto stack = std::ranges::find(consumables, id, &RodedUseStack::id); stack != consumables.end()) {
        AddHeld(stack->count, delta);
    } else {
        // A negative change to an unknown id adds a stack of 0, not a debt.
        consumables.push_back({std::string(id), std::max(0, delta)});
    }
}

void RodedCampaign::ReceiveConsumable(std::string_view id, int units) {
    if (const RodedConsumableRule* rule = RodedConsumables::Find(id); rule && rule->bought) {
        // A rule with a `bought` function takes over completely; nothing is added to the held
        // count here.
        rule->bought(*this, units);
    } else {
        AddUses(id, units);
    }
}

Refusal RodedCampaign::UseConsumable(std::string_view id, SwordState* sword, const RodedEnhancementBalance& balance,
                                     bool fever) {
    if (!IsRodedUse(id) || !DayOpen() || Uses(id) <= 0) {
        return T("use.unavailable");
    }
    if (!sword || sword->broken) {
        return T("use.need_sword");
    }
    // `IsRodedUse` has already matched this id to a rule, so the result is used without a null
    // check. Keep that test first.
    const RodedAnvilEffect& use = RodedConsumables::Find(id)->use;
    if (use.rewinds) {
        return T("use.rewind_control");
    }
    if (sword->grade >= RodedEconomy::GradeCap(balance)) {
        return T("ui.0427b1616c");
    }
    // Fever or a full charge counts as safe, so an item with a `whenSafe` message is refused
    // rather than wasted.
    if (Refusal refusal = TakeEffect(use, sword->effects, fever || sword->effects.FullyCharged())) {
        return refusal;
    }
    AddUses(id, -1);
    return std::nullopt;
}

}  // namespace Quorvane
