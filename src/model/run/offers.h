#pragma once

#include <algorithm>
#include <string>

#include "engine/core/data/fields.h"
#include "model/run/identity.h"

namespace Quorvane {

struct SwordLineage;

/// One of the run's relic slots. An empty id is an empty slot.
struct RodedRelic {
    std::string id;

    /// 1 while the relic is at work.
    int rank = 0;
    ENGINE_FIELDS(RodedRelic, id, rank)

    bool Empty() const { return id.empty(); }
};

/// One slot of the relic shop. An empty id is an empty slot.
struct RodedOffer {
    std::string id;

    /// In sword credits.
    double price = 0;
    int cap = 1;
    bool sold = false;
    bool adRewardClaimed = false;
    ENGINE_FIELDS(RodedOffer, id, price, cap, sold, adRewardClaimed)

    /// A reroll may put the same relic in the same slot, yet that is another offer.
    ENGINE_UNSAVED(identity, Identity);

    bool Empty() const { return id.empty(); }
};

/// One of the merchant's goods: "sword", "worldtree", "seafood", "funerary" or a consumable.
struct RodedMerchantOffer {
    std::string id;

    /// The gold that the next purchase costs. Each costs three times the one before.
    double price = 0;
    bool sold = false;
    bool adRewardClaimed = false;

    /// The grade of a sword.
    int grade = 0;

    /// The units that one purchase gives.
    int quantity = 1;
    int purchases = 0;
    int stock = 0;
    double firstPrice = 0;
    ENGINE_FIELDS(RodedMerchantOffer, id, price, sold, adRewardClaimed, grade, quantity, purchases, stock, firstPrice)

    bool Empty() const { return id.empty(); }
    int Capacity() const { return std::max(1, stock); }
    int Remaining() const { return sold ? 0 : Capacity() - std::clamp(purchases, 0, Capacity()); }
    double PriceMultiplier() const;
    bool IsSword() const;

    /// The line of the sword on offer, with this look for a plain one.
    SwordLineage Lineage(int parent = 0, int branch = 0) const;

    std::string Name() const;
    std::string Detail() const;
};

/// The units held of one consumable.
struct RodedUseStack {
    std::string id;
    int count = 0;
    ENGINE_FIELDS(RodedUseStack, id, count)
};

}  // namespace Quorvane
