#include <utility>

#include "localization/localization.h"
#include "model/rules/economy.h"
#include "model/rules/id_list.h"
#include "model/rules/sword_state.h"
#include "model/run/campaign.h"

namespace Quorvane {
namespace {

using RodedEconomy::Increment;
using RodedLocalization::T;

constexpr double kSwordsPerDelivery = 2;
constexpr int kStarShardCharge = 3;

void AddHeld(int& held, int delta) {
    held = std::max(0, TruncateToInt(static_cast<double>(held) + delta));
}

Refusal Arm(bool& armed, std::string_view alreadyArmed) {
    return std::exchange(armed, true) ? T(alreadyArmed) : Refusal();
}

/// `safe` is true when the next blow cannot break the sword anyway.
Refusal TakeEffect(std::string_view id, RodedSwordEffects& effects, bool safe) {
    if (id == "ward") {
        return safe ? T("use.unavailable") : Arm(effects.wardArmed, "use.unavailable");
    }
    if (id == "chalk") {
        return Arm(effects.chalkArmed, "use.already");
    }
    if (safe) {
        return T("use.normal_only");
    }
    if (id == "powder") {
        return effects.candleArmed ? T("use.already") : Arm(effects.powderArmed, "use.already");
    }
    effects.AddCharge(kStarShardCharge);
    return std::nullopt;
}

}  // namespace

bool RodedCampaign::IsRodedUse(std::string_view id) {
    return IsOneOf(id, {"ward", "rewind", "chalk", "powder", "starshard"});
}

bool RodedCampaign::IsInstantPurchase(std::string_view id) {
    return IsOneOf(id, {"delivery", "oblivion"});
}

bool RodedCampaign::StrongConsumable(std::string_view id) {
    return IsOneOf(id, {"rewind", "powder", "oblivion"});
}

bool RodedCampaign::IsRetiredUse(std::string_view id) {
    return IsOneOf(id, {"oil", "candle", "steelcore", "contractink", "echodust"});
}

int RodedCampaign::Uses(std::string_view id) const {
    if (id == "ward") {
        return wardCharges;
    }
    if (id == "rewind") {
        return rewindCharges;
    }
    const auto stack = std::ranges::find(consumables, id, &RodedUseStack::id);
    return stack == consumables.end() ? 0 : stack->count;
}

void RodedCampaign::AddUses(std::string_view id, int delta) {
    if (id == "ward") {
        AddHeld(wardCharges, delta);
    } else if (id == "rewind") {
        AddHeld(rewindCharges, delta);
    } else if (const auto stack = std::ranges::find(consumables, id, &RodedUseStack::id); stack != consumables.end()) {
        AddHeld(stack->count, delta);
    } else {
        consumables.push_back({std::string(id), std::max(0, delta)});
    }
}

void RodedCampaign::ReceiveConsumable(std::string_view id, int units) {
    if (id == "delivery") {
        deliveryBonus = Increment(deliveryBonus, TruncateToInt(kSwordsPerDelivery * units));
    } else if (id == "oblivion") {
        --missedTributes;
        oblivionBought = Increment(oblivionBought);
        oblivionUsed = Increment(oblivionUsed);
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
    if (id == "rewind") {
        return T("use.rewind_control");
    }
    if (sword->grade >= RodedEconomy::GradeCap(balance)) {
        return T("ui.0427b1616c");
    }
    if (Refusal refusal = TakeEffect(id, sword->effects, fever || sword->effects.FullyCharged())) {
        return refusal;
    }
    AddUses(id, -1);
    return std::nullopt;
}

}  // namespace Quorvane
