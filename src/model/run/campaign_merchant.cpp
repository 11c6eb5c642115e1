/*
 * Stocks, prices and sells the merchant's goods on every third day. `PrepareMerchantStock` fills
 * the stall with a plain sword offer, a special sword and then consumables, all priced through
 * `Offer` from the day's base quota. Each purchase takes the current price, then raises or closes
 * the offer from its `firstPrice`. Random draws happen only while stock is being made, and their
 * order decides what a given generator state puts on the stall.
 */
#include "localization/localization.h"
#include "model/rules/economy.h"
#include "model/rules/id_list.h"
#include "model/run/campaign.h"

namespace Quorvane {
namespace {

using RodedEconomy::Increment;
using RodedEconomy::ItemPool;
using RodedLocalization::T;

constexpr int kFirstVisitDay = 3;
constexpr int kDaysBetweenVisits = 3;
constexpr double kPriceStep = 10;

constexpr int kGhostLedgerSlots = 2;
constexpr int kSilverPermitSwords = 2;

constexpr double kPlainSwordShare = 0.4;
constexpr double kPlainSwordMinimum = 700;
constexpr double kSpecialSwordShare = 0.65;
constexpr double kSpecialSwordMinimum = 1100;
constexpr std::array<std::string_view, 3> kSpecialSwords{"seafood", "worldtree", "funerary"};

constexpr double kRareChance = 0.22;
constexpr double kMarkUp = 1.4;
constexpr double kStrongMarkUp = 1.8;
constexpr int kConsumableStock = 3;

/// How the stall grows over the contract. Each row holds from its first day until the next row's.
struct Stall {
    int firstDay;
    std::size_t slots;
    int specialGrade;
    double specialMarkUp;
};

// Rows must stay sorted by `firstDay`, and the first must start at 0, or `StallOn` could step back
// before the start of the table.
constexpr std::array<Stall, 4> kStalls{{{0, 4, 0, 1.75}, {6, 5, 0, 1.75}, {9, 5, 2, 2.8}, {15, 6, 4, 4.2}}};

const Stall& StallOn(int day) {
    // Finds the first row that starts after the day and steps back one: on day 8 that is the row
    // for 9, so the row for 6 holds.
    return *(std::ranges::upper_bound(kStalls, day, {}, &Stall::firstDay) - 1);
}

double RoundedUp(double price) {
    // Rounds up to the next ten, so 701 becomes 710.
    return RodedEconomy::Capped(std::ceil(price / kPriceStep) * kPriceStep);
}

RodedMerchantOffer PlainSword(const RodedCampaign& run, int stock) {
    RodedMerchantOffer offer = run.Offer("sword", kPlainSwordShare, kPlainSwordMinimum, 1);
    offer.stock = stock;
    return offer;
}

RodedMerchantOffer SpecialSword(const RodedCampaign& run, const RandomDraw& random) {
    const Stall& stall = StallOn(run.round);
    const std::string_view id = kSpecialSwords[DrawIndex(random, kSpecialSwords.size())];
    RodedMerchantOffer offer = run.Offer(id, kSpecialSwordShare, kSpecialSwordMinimum, stall.specialMarkUp);
    offer.grade = stall.specialGrade;
    return offer;
}

RodedMerchantOffer Consumable(const RodedCampaign& run, const RodedItemDefinition& item) {
    const bool strong = RodedCampaign::StrongConsumable(item.id);
    RodedMerchantOffer offer =
        run.Offer(item.id, item.goldFraction, item.goldMinimum, strong ? kStrongMarkUp : kMarkUp);
    offer.stock = strong ? 1 : kConsumableStock;
    offer.quantity = item.quantity;
    return offer;
}

/// The dragon forgets once in a run, and only when there is something to forget.
bool OblivionWanted(const RodedCampaign& run) {
    // Either a purchase or a use rules it out, so a run that has done one of them is not offered
    // it again.
    return run.oblivionBought <= 0 && run.oblivionUsed <= 0 && run.missedTributes > 0;
}

ItemPool ConsumablePool(const RodedCampaign& run) {
    return RodedEconomy::ItemsWhere([&](const RodedItemDefinition& item) {
        return item.consumable && item.min <= run.round && (item.id != "oblivion" || OblivionWanted(run));
    });
}

/// The items that pass `test`, which is asked once about each, or all of them when none does.
template <class Test>
ItemPool Narrowed(const ItemPool& pool, Test test) {
    // The pool holds pointers to catalogue items, so narrowing copies no definitions.
    ItemPool kept;
    for (const RodedItemDefinition* item : pool) {
        if (test(*item)) {
            kept.push_back(item);
        }
    }
    // Falling back to the whole pool keeps a place from going empty because of a preference; it
    // also means that rare goods can appear when every test fails.
    return kept.empty() ? pool : kept;
}

/// The good for the stall's `position`-th place for consumables, or null when none is left. The first place favours
/// what saves a sword, and the first visit shows both such goods.
const RodedItemDefinition* PickConsumable(const ItemPool& pool, int day, int position, const RandomDraw& random) {
    if (day == kFirstVisitDay && position < 2) {
        // These two are fixed and use no random draw.
        return RodedEconomy::Item(position == 0 ? "ward" : "rewind");
    }
    if (pool.empty()) {
        return nullptr;
    }
    // `random` is called only for items with a rarity above 1, so the number of draws depends on
    // the pool. Reordering the test would change later results.
    ItemPool candidates = Narrowed(pool, [&](const auto& item) { return item.rarity <= 1 || random() < kRareChance; });
    if (position == 0) {
        // If neither favoured good survived the rarity test or is still in the pool, any candidate
        // may take the first place.
        candidates = Narrowed(candidates, [](const auto& item) { return IsOneOf(item.id, {"ward", "rewind"}); });
    }
    return candidates[DrawIndex(random, candidates.size())];
}

}  // namespace

int RodedCampaign::BasicSwordStock(int visit) {
    constexpr std::array kVisitsThatAddOne{2, 4, 8};
    // Visit 1 has 2 swords, visit 2 has 3, visit 4 has 4, and visit 8 onwards has 5.
    return 2 + static_cast<int>(std::ranges::count_if(kVisitsThatAddOne, [&](int first) { return visit >= first; }));
}

void RodedCampaign::PrepareMerchantStock(const RandomDraw& random) {
    if (!IsMerchantRound(round)) {
        // Zeroing the round as well keeps `MerchantOpen` false on days without a visit.
        merchantRound = 0;
        merchantOffers.clear();
        return;
    }
    // A second call on the same day keeps the goods and what has been sold, and draws nothing.
    if (merchantRound == round && !merchantOffers.empty()) {
        RefreshMerchantPrices();
        return;
    }
    merchantRound = round;
    // Day 6 is visit 2, which gives 3 swords, or 5 with "silverpermit".
    const int plainSwords = BasicSwordStock(round / kDaysBetweenVisits) + kSilverPermitSwords * Rank("silverpermit");
    merchantOffers = {PlainSword(*this, plainSwords), SpecialSword(*this, random)};

    // The two sword offers count towards these places. Day 3 has 4, which leaves exactly two for
    // the fixed consumables, or four with "ghostledger".
    const std::size_t slots = StallOn(round).slots + (Owns("ghostledger") ? kGhostLedgerSlots : 0);
    ItemPool pool = ConsumablePool(*this);
    for (int position = 0; merchantOffers.size() < slots; ++position) {
        const RodedItemDefinition* item = PickConsumable(pool, round, position, random);
        // An empty pool is made up with single plain swords, so the loop still reaches its count.
        merchantOffers.push_back(item ? Consumable(*this, *item) : PlainSword(*this, 1));
        // Keeps one good from filling two places. A null `item` matches nothing in the pool.
        std::erase(pool, item);
    }
}

std::vector<RodedMerchantOffer> RodedCampaign::EveryKindOfMerchantGoods() {
    std::vector<RodedMerchantOffer> goods{{.id = "sword", .grade = 0}};
    for (const std::string_view line : kSpecialSwords) {
        for (const Stall& stall : kStalls) {
            const RodedMerchantOffer offer{.id = std::string(line), .grade = stall.specialGrade};
            // Two stall rows share grade 0, so the check leaves three kinds for each special line:
            // grades 0, 2 and 4.
            if (std::ranges::none_of(goods,
                                     [&](const auto& kind) { return kind.id == line && kind.grade == offer.grade; })) {
                goods.push_back(offer);
            }
        }
    }
    for (const RodedItemDefinition* item : RodedEconomy::ItemsWhere([](const auto& item) { return item.consumable; })) {
        goods.push_back({.id = item->id});
    }
    return goods;
}

void RodedCampaign::RefreshMerchantPrices() {
    for (RodedMerchantOffer& offer : merchantOffers) {
        if (offer.sold) {
            continue;
        }

        // Older runs sold wards in bundles.
        if (offer.id == "ward" && offer.quantity > 1) {
            // Without a `firstPrice`, it is worked back from the present price by undoing the
            // multiplier. A bundle of 3 with a first price of 300 becomes single wards at 100.
            const double bundle = offer.firstPrice > 0 ? offer.firstPrice : offer.price / offer.PriceMultiplier();
            offer.firstPrice = bundle / offer.quantity;
            offer.quantity = 1;
        }
        if (offer.firstPrice > 0) {
            offer.price = RoundedUp(offer.firstPrice * offer.PriceMultiplier());
        }
    }
}

RodedMerchantOffer RodedCampaign::Offer(std::string_view id, double fraction, double minimum, double multiplier) const {
    // Uses `BaseQuota`, so ink, "letter" and credit do not make goods cheaper. The minimum applies
    // before the multiplier: for a special sword at a quota of 1000, 650 is raised to 1100, and
    // 1.75 times that is 1925, rounded up to 1930.
    const double price = RoundedUp(std::max(minimum, BaseQuota() * fraction) * multiplier);
    return {.id = std::string(id), .price = price, .stock = 1, .firstPrice = price};
}

Refusal RodedCampaign::MerchantPurchaseError(int index, bool canReceiveSword, bool rewarded) const {
    if (rewarded) {
        return T("tap.rules.merchant_reward_disabled", "商人商品需要正常购买。");
    }
    if (!MerchantOpen()) {
        return T("ui.fbd996041d");
    }
    const bool listed = index >= 0 && index < std::ssize(merchantOffers);
    // The index is checked before the offer is touched, so one out of range is refused like an
    // empty or sold-out place.
    const RodedMerchantOffer* offer = listed ? &merchantOffers[static_cast<std::size_t>(index)] : nullptr;
    if (!offer || offer->Empty() || offer->Remaining() == 0) {
        return T("ui.e686ee9e12");
    }
    if (offer->IsSword() && !canReceiveSword) {
        return T("ui.bbcd22dbca");
    }
    // Asked again at the sale because the anger may have changed since the stall was stocked.
    const bool canForget = OblivionWanted(*this) && missedTributes < kFatalAnger;
    if (IsRetiredUse(offer->id) || (offer->id == "oblivion" && !canForget)) {
        return T("use.unavailable");
    }
    // Having exactly the price is enough. This comes last, so the player hears of a shortage of
    // gold only when nothing else stands in the way.
    return offer->price > wallet ? T("ui.f3aeeb0c04") : Refusal();
}

Refusal RodedCampaign::PurchaseMerchant(int index, bool canReceiveSword, bool rewarded) {
    // Every refusal is settled here, before the wallet or the offer changes. It also proves the
    // index valid for the line below.
    if (Refusal refusal = MerchantPurchaseError(index, canReceiveSword, rewarded)) {
        return refusal;
    }
    RodedMerchantOffer& offer = merchantOffers[static_cast<std::size_t>(index)];
    if (offer.firstPrice <= 0) {
        // An offer without a first price takes the present one as its base, so later steps
        // multiply from a fixed figure instead of compounding.
        offer.firstPrice = offer.price;
    }
    wallet -= offer.price;
    offer.purchases = Increment(offer.purchases);
    offer.sold = offer.purchases >= offer.Capacity();
    if (!offer.sold) {
        // Worked out after `purchases` has risen, so the new price is for the next unit. A
        // sold-out offer keeps the price last paid.
        offer.price = RoundedUp(offer.firstPrice * offer.PriceMultiplier());
    }
    if (!offer.IsSword()) {
        ReceiveConsumable(offer.id, offer.quantity);
    }
    // Once true it stays true, even when a later visit brings new stock.
    merchantSoldOut = merchantSoldOut || std::ranges::all_of(merchantOffers, &RodedMerchantOffer::sold);
    // Called after the wallet has been charged, so that it sees the gold that is left.
    RefreshInterest();
    return std::nullopt;
}

}  // namespace Quorvane
