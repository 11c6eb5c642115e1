/*
 * Converts a saved run written under older rules, in separate passes over its contract, relics and
 * consumables. The contract and relic passes choose their work by a saved revision number and then
 * replace it, so the number must be read before it is written. The consumable pass has no such
 * number: it empties each stack that it pays for, which leaves nothing to pay a second time.
 */
#include <utility>

#include "model/rules/economy.h"
#include "model/run/campaign.h"
#include "model/run/consumable_rules.h"

namespace Quorvane {
namespace {

constexpr auto kRevision0Quotas = std::to_array<double>(
    {1800,  1950,  2100,  2350,  2550,  2850,  3100,  3550,  4150,  4850,  5650,  6550,  7500,   8800,   10400,
     12250, 14350, 16650, 19500, 22850, 27300, 32100, 38400, 46150, 56350, 68750, 83250, 102250, 125450, 155000});
constexpr auto kRevision1Quotas =
    std::to_array<double>({1800,  2100,  2600,  3300,  4200,  5400,  6900,  8800,  11200,  14200, 17800,
                           22300, 27900, 34800, 43300, 53600, 66000, 81000, 99000, 120000, 145000});
constexpr double kLegacyGrowth = 1.18;

}  // namespace

/// The day in progress keeps the quota that it began with, and the next day follows the present table.
void RodedCampaign::MigrateContract() {
    if (balanceRevision != 0 && balanceRevision != 1) {
        return;
    }
    if (resumedBaseQuota <= 0) {
        using Table = std::span<const double>;
        // The two arrays differ in length and so in type; both become spans so that the
        // conditional can choose one. The choice needs the old `balanceRevision`, which the last
        // line overwrites.
        const Table quotas = balanceRevision == 0 ? Table(kRevision0Quotas) : Table(kRevision1Quotas);
        resumedBaseQuota = RodedEconomy::QuotaOnDay(quotas, kLegacyGrowth, round);
    }
    if (contractDeadlineRound <= 0) {
        contractDeadlineRound = std::max(round, ContractDeadline());
    }
    preserveLegacyCredit = true;
    balanceRevision = kBalanceRevision;
}

void RodedCampaign::MigrateRelics() {
    // The steps add up: a run at revision 2 goes through all three blocks, one at 4 only through
    // the last, which alone writes the new number. Here the old total of rerolls becomes the
    // exponent that `RerollPrice` uses.
    if (relicRevision < 3) {
        paidRerolls = std::max(0, rerolls);
        RefundRelic("ledger", 1);
        RefundRelic("safe", 1);
    }
    if (relicRevision < 4) {
        RefundRelic("patchbag", 1);
        RefreshStockPrices();
    }
    if (relicRevision < 5) {
        RefundRelic("burial", 2);
        for (RodedOffer& offer : offers) {
            offer.sold = offer.sold || RodedEconomy::Deferred(offer.id);
        }
        inheritCharge = 0;
        relicRevision = 5;
    }
    // Tested whatever the revision. A list of another length loses its old weights; it is not
    // resized.
    if (std::ssize(ossuaryTickets) != kOutcomeCount) {
        ossuaryTickets.assign(kOutcomeCount, 0);
    }
    RefreshInterest();
}

void RodedCampaign::RefundRelic(std::string_view id, int credits) {
    for (RodedRelic& relic : relics) {
        if (relic.id == id) {
            relic = {};
            EarnSwordCredits(credits);
        }
    }
}

void RodedCampaign::MigrateConsumables() {
    for (RodedUseStack& stack : consumables) {
        if (stack.count <= 0) {
            continue;
        }
        if (stack.id == "delivery") {
            ReceiveConsumable(stack.id, std::exchange(stack.count, 0));
        }
        // Must come before the refund, which empties the stack. With two units and two marks, one
        // unit lowers the marks to 1 and the other pays 6300 gold; at `kFatalAnger` marks both are
        // refunded.
        if (stack.id == "oblivion" && oblivionUsed <= 0 && missedTributes > 0 && missedTributes < kFatalAnger) {
            --missedTributes;
            --stack.count;
            oblivionUsed = 1;
        }
        if (const RodedConsumableRule* rule = RodedConsumables::Find(stack.id); rule && rule->refund > 0) {
            wallet += rule->refund * std::exchange(stack.count, 0);
        }
    }
    std::erase_if(consumables, [](const RodedUseStack& stack) { return stack.count <= 0; });
    std::erase_if(merchantOffers, [](const RodedMerchantOffer& offer) { return IsRetiredUse(offer.id); });
    RefreshInterest();
}

// Clears these three figures rather than computing them; `pendingInterest` and `paidInterest` keep
// their values.
void RodedCampaign::RefreshInterest() {
    forecastInterest = interestRate = interestCap = 0;
}

}  // namespace Quorvane
