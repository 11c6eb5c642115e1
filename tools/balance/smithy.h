#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/rules/enhancement_balance.h"
#include "model/rules/sword_state.h"
#include "model/run/campaign.h"
#include "model/run/strike_memory.h"

namespace Tools {

using namespace Quorvane;

/// A workshop with no room around it: one run on the real rules, and what a player's hands can do in it. It sees no
/// ads. The rules draw from the shared generator, so only one can be played at a time.
class Smithy {
public:
    /// Begins day 1 with the starter relics on offer.
    Smithy(const RodedEnhancementBalance& balance, std::uint64_t seed);

    RodedCampaign& Run() { return run; }
    const RodedCampaign& Run() const { return run; }

    /// The swords that have not been struck yet.
    int Untouched() const { return static_cast<int>(untouched.size()); }

    /// What today's quota would still lack if every forged sword were offered.
    double Shortfall() const;

    /// Lays the best untouched sword on the anvil. There must be one.
    const SwordState& BeginSword();
    bool CanStrike() const;
    RodedChances Chances() const;

    /// The next blow cannot break the sword.
    bool Safe() const;

    /// One blow, as soon as the hammer is ready. A break on the first day takes its free rewind.
    void Strike();
    bool Use(std::string_view consumable);
    bool Rewind();

    /// Puts the anvil's sword by for a tribute, unless it broke.
    void EndSword();

    /// The untouched swords that the vending machine must be fed before an offer can be paid for.
    int SwordsNeededFor(const RodedOffer& offer) const;

    /// Feeds the machine as far as is needed, and buys.
    bool BuyRelic(int offerIndex);
    bool BuyFromMerchant(int offerIndex);

    /// Offers what meets the quota with little to spare, or nothing if nothing can. Then the next day begins, unless
    /// the run is over.
    void RingBell();

private:
    bool InFever() const;
    void IssueSwords();
    void AddSword(int grade, const SwordLineage& lineage);
    void Undo();
    void OfferTribute();

    const RodedEnhancementBalance& balance;
    RodedCampaign run;
    std::vector<SwordState> untouched;
    std::vector<SwordState> forged;
    SwordState anvil;
    std::optional<RodedStrikeMemory> memory;
    double delivered = 0;

    /// Seconds of hammering on the anvil's sword. Only a fever cares.
    float now = 0;
};

}  // namespace Tools
