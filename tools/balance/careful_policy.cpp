#include "balance/policies.h"
#include "balance/relic_worth.h"
#include "balance/smithy.h"
#include "model/rules/economy.h"
#include "model/run/consumable_rules.h"

namespace Tools {
namespace {

constexpr double kGradeFactor = 1.5;
constexpr int kBlowsInFever = 6;

// A relic must add this much worth for each credit that it costs.
constexpr double kWorthPerCredit = 1;

// A reroll may take this share of the wallet.
constexpr double kRerollBudget = 0.25;

// Wards and rewinds are kept for swords that are worth this share of the quota.
constexpr double kPreciousShare = 0.3;

/// What a careful player wants a consumable for, as its rule says what it does. The merchant's goods are bought in
/// this order, with a plain sword between `Guard` and `Charge`; `None` is never bought.
enum class Aim { Rescue, Rewind, Guard, Charge, None };

Aim AimOf(const RodedConsumableRule& rule) {
    if (rule.kind != RodedUseKind::Anvil) {
        return rule.kind == RodedUseKind::Instant ? Aim::Rescue : Aim::None;
    }
    if (rule.use.rewinds) {
        return Aim::Rewind;
    }
    if (rule.use.arms == &RodedSwordEffects::wardArmed) {
        return Aim::Guard;
    }
    return rule.use.charge > 0 ? Aim::Charge : Aim::None;
}

/// The ids of the consumables bought for `aim`, in the order of their rules.
std::vector<std::string_view> ConsumablesFor(Aim aim) {
    std::vector<std::string_view> ids;
    for (const RodedConsumableRule& rule : RodedConsumables::All()) {
        if (AimOf(rule) == aim) {
            ids.push_back(rule.id);
        }
    }
    return ids;
}

std::vector<std::string_view> ShoppingList() {
    std::vector<std::string_view> list;
    for (const Aim aim : {Aim::Rescue, Aim::Rewind, Aim::Guard}) {
        std::ranges::copy(ConsumablesFor(aim), std::back_inserter(list));
    }
    list.push_back("sword");
    std::ranges::copy(ConsumablesFor(Aim::Charge), std::back_inserter(list));
    return list;
}

/// Brings the fever nearer if it can, since that also pays; else guards the blow.
void Protect(Smithy& smithy) {
    for (const Aim aim : {Aim::Charge, Aim::Guard}) {
        for (const std::string_view id : ConsumablesFor(aim)) {
            if (smithy.Use(id)) {
                return;
            }
        }
    }
}

/// The better of two plans, as a factor on the sword's value: one more blow, or every blow to the end of a fever.
double ExpectedGain(const SwordState& sword, const RodedChances& chances) {
    const double great = RodedEconomy::Data().config.greatMultiplier;
    const double weighted =
        chances.damage / kGradeFactor + chances.hold + chances.success * kGradeFactor + chances.greatSuccess * great;
    const double risky = weighted / kTicketCount;
    const double safe = weighted / (kTicketCount - chances.destruction);
    const int blowsToFever = RodedSwordEffects::kFullCharge - sword.effects.charge;
    return std::max(risky, std::pow(risky, blowsToFever) * std::pow(safe, kBlowsInFever));
}

bool WorthRisking(const Smithy& smithy, const SwordState& sword) {
    const double shortfall = smithy.Shortfall();
    if (shortfall > 0 && sword.value >= shortfall) {
        return false;
    }
    const bool lastHope = shortfall > 0 && smithy.Untouched() == 0;
    return lastHope || ExpectedGain(sword, smithy.Chances()) > 1;
}

void Forge(Smithy& smithy) {
    const SwordState& sword = smithy.BeginSword();
    while (smithy.CanStrike() && (smithy.Safe() || WorthRisking(smithy, sword))) {
        const bool precious = sword.value >= kPreciousShare * smithy.Run().Quota();
        if (precious && !smithy.Safe()) {
            Protect(smithy);
        }
        smithy.Strike();
        if (sword.broken && precious) {
            smithy.Rewind();
        }
    }
    smithy.EndSword();
}

/// The slot to fill next: an empty one, else that of the least useful relic.
std::size_t WeakestSlot(const RodedCampaign& run) {
    const auto worth = [&](const RodedRelic& relic) { return relic.Empty() ? -1 : RelicWorth(relic.id, run); };
    return static_cast<std::size_t>(std::ranges::min_element(run.relics, {}, worth) - run.relics.begin());
}

bool BuyBestRelic(Smithy& smithy) {
    RodedCampaign& run = smithy.Run();
    const std::size_t slot = WeakestSlot(run);
    const auto gain = [&](const RodedOffer& offer) {
        const bool within = !offer.Empty() && !offer.sold && smithy.SwordsNeededFor(offer) <= smithy.Untouched();
        const double added = RelicWorth(offer.id, run) - RelicWorth(run.relics[slot].id, run);
        return within ? added - kWorthPerCredit * offer.price : 0;
    };
    const auto best = std::ranges::max_element(run.offers, {}, gain);
    if (gain(*best) <= 0) {
        return false;
    }
    run.RemoveRelic(static_cast<int>(slot));
    return smithy.BuyRelic(static_cast<int>(best - run.offers.begin()));
}

void Shop(Smithy& smithy) {
    RodedCampaign& run = smithy.Run();
    const auto reroll = [&] { return run.RerollPrice() <= kRerollBudget * run.wallet && !run.Reroll(); };
    while (run.shopping && smithy.Untouched() > 0 && (BuyBestRelic(smithy) || reroll())) {
    }
}

/// One of each thing on the list, and then the merchant's special sword, as far as the gold goes.
void Trade(Smithy& smithy) {
    const std::vector<RodedMerchantOffer>& goods = smithy.Run().merchantOffers;
    for (const std::string_view id : ShoppingList()) {
        smithy.BuyFromMerchant(static_cast<int>(std::ranges::find(goods, id, &RodedMerchantOffer::id) - goods.begin()));
    }
    smithy.BuyFromMerchant(1);
}

}  // namespace

void PlayCarefully(Smithy& smithy) {
    if (smithy.Run().StarterRelicPending()) {
        Shop(smithy);
    }
    Trade(smithy);
    while (smithy.Untouched() > 0 && smithy.Shortfall() > 0) {
        Forge(smithy);
    }
    Shop(smithy);
    while (smithy.Untouched() > 0) {
        Forge(smithy);
    }
}

}  // namespace Tools
