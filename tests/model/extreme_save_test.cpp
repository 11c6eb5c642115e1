/*
 * Plays runs whose values have been pushed to the ends of their types, to show that whatever
 * validation accepts can be played without an exception. For each seed a valid run is stocked,
 * Vandal alters it while keeping it valid, and PlayOn takes it through forging, shopping and
 * settling, once for each saved sword. The same Random drives all these steps, so adding or moving
 * a draw changes what every later step does for a seed.
 */
#include <limits>

#include "engine/core/time.h"
#include "model/rules/deck.h"
#include "model/rules/economy.h"
#include "model/rules/enhancement_balance.h"
#include "model/rules/fever.h"
#include "model/rules/strike.h"
#include "model/rules/sword_value.h"
#include "model/run/strike_memory.h"
#include "model/save/save_validation.h"
#include "model/save_fixture.h"

// A checksum proves nothing about a file that was edited on purpose. These runs matter most under the sanitizers.

namespace Quorvane {
namespace {

constexpr int kRuns = 400;

/// Sets some of a run's values to the ends of their types, keeping each change that validation lets through.
class Vandal {
public:
    Vandal(RodedSavedRun& run, Random& random) : run(run), random(random), share(random.Range(0.02f, 0.6f)) {}

    // Walks down through records and containers to single values; strings are left as they are.
    // The whole run is validated after each change, since a value may be allowed only beside
    // certain others, and a refused change is undone at once. The run must be valid to begin with,
    // or changes would be undone for a fault that was there before.
    template <class T>
    void Visit(T& value) {
        if constexpr (std::is_scalar_v<T>) {
            if (random.Value() < share) {
                const T old = std::exchange(value, Extreme<T>());
                value = RodedSaveValidation::ValidRun(run) ? value : old;
            }
        } else if constexpr (Record<T>) {
            ForEachField(value, [&](const char*, auto& field) { Visit(field); });
        } else if constexpr (!std::same_as<T, std::string>) {
            for (auto& item : value) {
                Visit(item);
            }
        }
    }

private:
    template <class T>
    T Extreme() {
        // An enum takes an extreme int, so it may get a number that none of its enumerators has.
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(Extreme<int>());
        } else {
            using Limits = std::numeric_limits<T>;
            // Some choices coincide for some types: denorm_min is 0 for integers, and T(-1) is the
            // maximum for unsigned ones.
            const T choices[] = {Limits::max(), Limits::lowest(), Limits::denorm_min(), T(-1), T(0), T(40), T(1000)};
            return choices[random.Integer(0, std::size(choices))];
        }
    }

    RodedSavedRun& run;
    Random& random;
    float share;
};

void Stock(RodedCampaign& run, Random& random) {
    const std::vector<RodedItemDefinition>& items = RodedEconomy::Data().items;
    run.round = random.Value() < 0.2f ? 9999 : 3;
    run.BeginRound();
    // Draws from the whole catalogue, so a relic slot may hold a consumable, or the same id as
    // another slot.
    for (RodedRelic& relic : run.relics) {
        relic = {items[random.Integer(0, static_cast<int>(items.size()))].id, 1};
    }
    run.AddUses("chalk", 1);
}

void Forge(const RodedSavedSword& saved, RodedCampaign& run, Random& random) {
    const RodedEnhancementBalance balance;
    SwordState sword;
    saved.Apply(sword);
    run.UseConsumable("chalk", &sword, balance, false);
    RodedEconomy::PrimeSword(sword, run, balance);
    for (int blow = 0; blow < 12 && !sword.broken; ++blow) {
        // Taken before the fever starts and the blow falls, so that Restore can bring back the
        // sword and the run from before both.
        const RodedStrikeMemory memory(RodedSavedSword::Capture(sword), run);
        const bool fever = RodedEconomy::StartFever(sword, run, Time::Now());
        ASSERT_EQ(RodedEconomy::Chances(&sword, run, fever).Total(), kTicketCount);
        // Outcomes are drawn evenly and not by the chances just checked, so that rare ones turn up
        // often within twelve blows.
        const auto outcome = static_cast<RodedOutcome>(random.Integer(0, kOutcomeCount));
        RodedEconomy::Apply(sword, outcome, run, balance, SharedDraw, fever);
        RodedEconomy::FinishFever(sword, run, balance, Time::Now() + 60);
        run.Record.Observe(sword);
        // A restored sword lets the loop go on; otherwise the break ends it.
        if (sword.broken && memory.CanRestore(run) && random.Value() < 0.7f) {
            memory.Restore(sword, run, Time::Now());
        }
    }
    EXPECT_FALSE(RodedEnhancementBalance::Money(sword.value).empty());
    run.DepositCredit(sword);
}

void Shop(RodedCampaign& run) {
    run.Reroll();
    run.RemoveRelic(0);
    run.Purchase(0);
    // The size is read anew on each pass, which keeps the index in range if a purchase changes the
    // offers.
    for (int index = 0; index < std::ssize(run.merchantOffers); ++index) {
        run.PurchaseMerchant(index, true);
    }
}

void PlayOn(RodedSavedRun& saved, Random& random) {
    RodedCampaign& run = *saved.campaign;
    run.MigrateContract();
    run.MigrateRelics();
    run.MigrateConsumables();
    run.RefreshMerchantPrices();
    for (const RodedSavedSword& sword : saved.swords) {
        EXPECT_GE(run.SwordSupply(), 0);
        Forge(sword, run, random);
        Shop(run);
        run.Settle(random.Value() < 0.5f ? run.Quota() : 0);
        EXPECT_FALSE(run.Record.Duration().empty() || run.Record.BestSword().empty());
        run.ClaimAdAngerRelief();
        run.CreditAllSettlement();
        // NextRound is called only when ContinueContract returns false.
        run.ContinueContract() || run.NextRound();
    }
}

using ExtremeSave = SaveFixture;

TEST_F(ExtremeSave, WhateverPassesValidationCanBePlayed) {
    // Stops at the first seed that fails, which the trace then names. Both generators are seeded
    // from it, so that their draws can be repeated.
    for (int seed = 0; seed < kRuns && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random::SeedProgram(seed);
        Random random(seed);
        RodedSavedRun saved = RunWithSwords(3);
        Stock(*saved.campaign, random);
        ASSERT_TRUE(RodedSaveValidation::ValidRun(saved));

        Vandal vandal(saved, random);
        vandal.Visit(*saved.campaign);
        vandal.Visit(saved.swords);
        EXPECT_NO_THROW(PlayOn(saved, random));
    }
}

}  // namespace
}  // namespace Quorvane
