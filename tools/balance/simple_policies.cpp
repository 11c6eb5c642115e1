/*
 * Two plain ways to play a day, as a measure for the careful one. Both may take a random starter
 * relic and then forge every sword. The casual one stops at a grade and buys once more after
 * covering the shortfall, while the reckless one strikes until it no longer can.
 */
#include "balance/policies.h"
#include "balance/smithy.h"

namespace Tools {
namespace {

constexpr int kCasualTargetGrade = 10;

/// One of the offers that the untouched swords can pay for, while the shelf has room.
void BuyAnyRelic(Smithy& smithy) {
    const RodedCampaign& run = smithy.Run();
    std::vector<int> affordable;
    for (int index = 0; const RodedOffer& offer : run.offers) {
        if (!offer.Empty() && smithy.SwordsNeededFor(offer) <= smithy.Untouched()) {
            affordable.push_back(index);
        }
        // Counts skipped offers too, so that it stays the offer's position on the list.
        ++index;
    }
    // The check for an empty list comes first, so no index is drawn from zero choices.
    if (!affordable.empty() && run.shopping && std::ranges::any_of(run.relics, &RodedRelic::Empty)) {
        smithy.BuyRelic(affordable[DrawIndex(SharedDraw, affordable.size())]);
    }
}

/// Nobody leaves the anvil while the blows are free of risk.
void ForgeToTarget(Smithy& smithy) {
    const SwordState& sword = smithy.BeginSword();
    // Below the target the risk is ignored, and from grade 10 on only safe blows continue.
    while (smithy.CanStrike() && (sword.grade < kCasualTargetGrade || smithy.Safe())) {
        smithy.Strike();
    }
    smithy.EndSword();
}

void ChooseAnyStarter(Smithy& smithy) {
    if (smithy.Run().StarterRelicPending()) {
        BuyAnyRelic(smithy);
    }
}

}  // namespace

void PlayCasually(Smithy& smithy) {
    ChooseAnyStarter(smithy);
    while (smithy.Untouched() > 0 && smithy.Shortfall() > 0) {
        ForgeToTarget(smithy);
    }
    // Bought only once the shortfall is covered, because the price is paid in untouched swords.
    BuyAnyRelic(smithy);
    while (smithy.Untouched() > 0) {
        ForgeToTarget(smithy);
    }
}

void PlayRecklessly(Smithy& smithy) {
    ChooseAnyStarter(smithy);
    while (smithy.Untouched() > 0) {
        smithy.BeginSword();
        while (smithy.CanStrike()) {
            smithy.Strike();
        }
        smithy.EndSword();
    }
}

}  // namespace Tools
