/*
 * Runs the relic shop: it draws offers, prices them, and moves relics in and out of the run's
 * slots. An ordinary offer comes from a pool of unowned, unlocked relics, by a draw of rarity and
 * then a weighted draw of the item. Purchase and reroll go through their refusals first; a
 * `Refusal` holds the text to show, and an empty one means success. The starter choice of day 1
 * draws from its own list but shares the offers and the purchase path, at no price.
 */
#include <limits>

#include "localization/localization.h"
#include "model/rules/economy.h"
#include "model/run/campaign.h"

namespace Quorvane {
namespace {

using RodedEconomy::ItemPool;
using RodedLocalization::T;

constexpr double kLeastRerollPrice = 150;
constexpr double kRerollQuotaShare = 0.15;
constexpr double kRerollGrowth = 2.5;

/// The chances of a rare and of an uncommon offer, up to and including `lastDay`.
struct RarityOdds {
    int lastDay;
    double rare;
    double uncommon;
};

// Rows must stay in ascending order of `lastDay` for the binary search. The last row catches all
// later days, so the result can be dereferenced unchecked. Day 7 finds the row that ends at 8.
constexpr std::array<RarityOdds, 7> kRarityOdds{{
    {3, 0, 0.15},
    {5, 0, 0.25},
    {6, 0.05, 0.25},
    {8, 0.05, 0.35},
    {12, 0.12, 0.35},
    {16, 0.22, 0.42},
    {std::numeric_limits<int>::max(), 0.30, 0.42},
}};

int DrawRarity(int day, const RandomDraw& random) {
    const RarityOdds& odds = *std::ranges::lower_bound(kRarityOdds, day, {}, &RarityOdds::lastDay);
    // One draw decides between all three: on day 7 a draw of 0.02 gives 2, 0.30 gives 1 and 0.50
    // gives 0.
    const double draw = random();
    if (draw < odds.rare) {
        return 2;
    }
    return draw < odds.rare + odds.uncommon ? 1 : 0;
}

bool IsUnlocked(const RodedItemDefinition& item, const RodedCampaign& run) {
    // The first two tests look at the item's unlock condition; the third matches the item's own id
    // against what this run has unlocked.
    return item.unlock.empty() || RodedEconomy::PermanentUnlock(item.unlock) ||
           std::ranges::count(run.unlockedRelics, item.id) > 0;
}

/// A relic that the run could take into a slot.
bool IsNewRelic(const RodedItemDefinition& item, const RodedCampaign& run) {
    return !item.consumable && !RodedEconomy::Deferred(item.id) && !run.Owns(item.id);
}

ItemPool OfferPool(const RodedCampaign& run) {
    return RodedEconomy::ItemsWhere([&](const RodedItemDefinition& item) {
        return item.min <= run.round && IsNewRelic(item, run) && IsUnlocked(item, run);
    });
}

/// The pool's items of this rarity, or failing that of its lowest.
ItemPool Candidates(ItemPool pool, int rarity) {
    // The pool is a copy, so filtering it leaves the caller's intact. It must not be empty, or
    // `min` would have nothing to return. With rarities 0 and 2 left, a drawn 1 falls back to 0.
    if (std::ranges::count(pool, rarity, &RodedItemDefinition::rarity) == 0) {
        rarity = std::ranges::min(pool, {}, &RodedItemDefinition::rarity)->rarity;
    }
    std::erase_if(pool, [&](const RodedItemDefinition* item) { return item->rarity != rarity; });
    return pool;
}

const RodedItemDefinition* DrawByWeight(const ItemPool& candidates, int day, const RandomDraw& random) {
    double total = 0;
    for (const RodedItemDefinition* item : candidates) {
        total += RodedEconomy::OfferWeight(item->id, day);
    }
    // Weights 3 and 1 with a draw of 0.8 give 3.2; taking off 3 leaves 0.2, and taking off 1 goes
    // below zero, so the second item is chosen.
    double draw = random() * total;
    for (const RodedItemDefinition* item : candidates) {
        draw -= RodedEconomy::OfferWeight(item->id, day);
        if (draw < 0) {
            return item;
        }
    }
    // Reached when rounding keeps `draw` from falling below zero, or when all the weights are
    // zero.
    return candidates.back();
}

RodedElement FirstElement(const std::vector<RodedRelic>& relics) {
    for (const RodedRelic& relic : relics) {
        if (const RodedElement element = RodedReworkRules::Element(relic.id); element != RodedElement::Iron) {
            return element;
        }
    }
    return RodedElement::Iron;
}

}  // namespace

bool RodedCampaign::OpenStarterRelics(const RandomDraw& random) {
    if (round != 1 || starterRelicState != kStarterNotOffered || !DayOpen()) {
        return false;
    }
    std::vector<std::string_view> pool(StarterRelicPool.begin(), StarterRelicPool.end());
    offers = std::vector<RodedOffer>(kOfferSlots);
    for (RodedOffer& offer : offers) {
        const std::string_view id = pool[DrawIndex(random, pool.size())];
        offer.id = id;
        // Removing the drawn id keeps the offers distinct, and needs `StarterRelicPool` to hold at
        // least `kOfferSlots` ids.
        std::erase(pool, id);
    }
    starterRelicState = kStarterChoosing;
    shopping = true;
    return true;
}

void RodedCampaign::GenerateOffers(const RandomDraw& random) {
    ItemPool pool = OfferPool(*this);
    offers = std::vector<RodedOffer>(kOfferSlots);
    for (RodedOffer& offer : offers) {
        // With too few relics left, the remaining slots stay default offers.
        if (pool.empty()) {
            return;
        }
        const RodedItemDefinition* item = DrawByWeight(Candidates(pool, DrawRarity(round, random)), round, random);
        offer.id = item->id;
        offer.price = OfferPrice(*item);
        std::erase(pool, item);
    }
}

// Both the credit test in `PurchaseError` and the charge in `Purchase` use this price, so a
// starter relic passes the one and costs 0 in the other.
double RodedCampaign::OfferPrice(const RodedItemDefinition& item) const {
    return StarterRelicPending() ? 0 : item.price;
}

void RodedCampaign::RefreshStockPrices() {
    for (RodedOffer& offer : offers) {
        // A sold offer keeps its last price.
        if (const RodedItemDefinition* item = RodedEconomy::Item(offer.id); item && !offer.sold) {
            offer.price = OfferPrice(*item);
        }
    }
    RefreshInterest();
}

Refusal RodedCampaign::Purchase(int offerIndex, bool rewarded) {
    if (Refusal refusal = PurchaseError(offerIndex, rewarded)) {
        return refusal;
    }
    RodedOffer& bought = offers[static_cast<std::size_t>(offerIndex)];
    // Priced anew so that the credits taken match what `PurchaseError` has just tested, even if
    // the stored price is older.
    bought.price = OfferPrice(*RodedEconomy::Item(bought.id));
    if (rewarded) {
        bought.adRewardClaimed = true;
    } else {
        swordCredits -= TruncateToInt(bought.price);
    }
    TakeRelic(bought.id);

    for (RodedOffer& offer : offers) {
        // The starter choice must still be pending here, so that taking one relic closes the other
        // offers too; the state moves on only after the loop.
        offer.sold = offer.sold || offer.id == bought.id || StarterRelicPending();
    }
    if (StarterRelicPending()) {
        starterRelicState = kStarterChosen;
        shopping = false;
    }
    RefreshStockPrices();
    return std::nullopt;
}

Refusal RodedCampaign::PurchaseError(int offerIndex, bool rewarded) const {
    if (!ShopOpen() || offerIndex < 0 || offerIndex >= std::ssize(offers)) {
        return T("ui.144f266455");
    }
    const RodedOffer& offer = offers[static_cast<std::size_t>(offerIndex)];
    const RodedItemDefinition* item = RodedEconomy::Item(offer.id);
    if (!item || offer.sold) {
        return T("ui.8a75608b01");
    }
    if (RodedEconomy::Deferred(item->id)) {
        return T("use.unavailable");
    }
    if (item->consumable) {
        return T("ui.consumables_merchant");
    }
    if (Owns(item->id)) {
        return T("ui.45d3f7fb8f");
    }
    if (rewarded && !CanClaimAdPurchase(offerIndex)) {
        return T("tap.rules.relic_purchase_unavailable", "该遗物暂时无法领取，请确认商品未售出、未领取且有空余栏位。");
    }
    if (!rewarded && OfferPrice(*item) > swordCredits) {
        return T("ui.54cab2f433");
    }
    // Ownership is ruled out above, so this looks for an empty slot. `Purchase` relies on the
    // answer, because `TakeRelic` throws without a slot.
    return SlotFor(item->id) ? Refusal() : T("template.inventory_full");
}

bool RodedCampaign::CanClaimAdPurchase(int offerIndex) const {
    if (!ShopOpen() || StarterRelicPending() || offerIndex < 0 || offerIndex >= std::ssize(offers)) {
        return false;
    }
    const RodedOffer& offer = offers[static_cast<std::size_t>(offerIndex)];
    const RodedItemDefinition* item = RodedEconomy::Item(offer.id);
    // Only a player short of credits may claim: at a price of 4, 3 credits allow it and 4 do not.
    return item && !offer.sold && !offer.adRewardClaimed && IsNewRelic(*item, *this) &&
           swordCredits < OfferPrice(*item) && SlotFor(item->id);
}

// The slot that already holds the relic comes before an empty one, so taking it again does not
// fill a second slot.
std::optional<std::size_t> RodedCampaign::SlotFor(std::string_view id) const {
    auto slot = std::ranges::find(relics, id, &RodedRelic::id);
    if (slot == relics.end()) {
        slot = std::ranges::find_if(relics, &RodedRelic::Empty);
    }
    return slot == relics.end() ? std::nullopt : std::optional<std::size_t>(slot - relics.begin());
}

void RodedCampaign::TakeRelic(const std::string& id) {
    relics[SlotFor(id).value()] = {id, 1};
    // The relic must be in its slot by now, or the progress tied to it would be cleared as
    // unowned.
    ClearUnownedRelicProgress();
    // Slot order decides, not the order of purchase: a relic with an element put into slot 0
    // overrides one in slot 3. The choice is skipped when the selected element and the new relic's
    // are both Iron.
    if (selectedElement != RodedElement::Iron || RodedReworkRules::Element(id) != RodedElement::Iron) {
        selectedElement = FirstElement(relics);
    }
}

bool RodedCampaign::RemoveRelic(int index) {
    if (finished || index < 0 || index >= std::ssize(relics) || relics[static_cast<std::size_t>(index)].Empty()) {
        return false;
    }
    relics[static_cast<std::size_t>(index)] = {};
    ClearUnownedRelicProgress();
    RefreshStockPrices();
    return true;
}

// Call it after the slots have changed, since `Owns` decides what stays. `inheritCharge` is
// cleared whatever is owned, and either "holy" or "dawnsheath" is enough to keep the inherited
// grade.
void RodedCampaign::ClearUnownedRelicProgress() {
    inheritCharge = 0;
    if (!Owns("grudge")) {
        grudgeTickets = 0;
    }
    if (!Owns("holy") && !Owns("dawnsheath")) {
        inheritGrade = inheritanceChargeGrant = 0;
    }
    if (!Owns("tooth")) {
        inheritFlat = 0;
        inheritSuccess = 0;
    }
    if (!Owns("collector")) {
        taxSuccesses = 0;
    }
}

Refusal RodedCampaign::Reroll(const RandomDraw& random, bool rewarded) {
    if (rewarded) {
        return T("tap.rules.refresh_disabled", "当前版本不提供广告刷新。");
    }
    if (StarterRelicPending()) {
        return T("starter.no_reroll");
    }
    if (!ShopOpen()) {
        return T("ui.cae42cc515");
    }
    // Payment comes after the other refusals because it spends something. `rerolls` then counts
    // the reroll however it was paid for, while `paidRerolls`, which raises the price, counts only
    // those charged to the wallet.
    if (Refusal refusal = PayForReroll()) {
        return refusal;
    }
    rerolls = RodedEconomy::Increment(rerolls);
    GenerateOffers(random);
    RefreshInterest();
    return std::nullopt;
}

/// The ad pass's free reroll goes first, then the voucher's, then gold.
Refusal RodedCampaign::PayForReroll() {
    if (!AdPassStateReadable()) {
        return T("ads.pass_save_error", "通行证存档暂时不可用，请重试。");
    }
    // A pass reroll that cannot be consumed ends in a refusal; it does not fall through to the
    // voucher or to gold.
    if (PassFreeRerollAvailable()) {
        return ConsumePassReroll() ? Refusal()
                                   : T("ads.pass_refresh_save_error", "免费刷新次数已使用或暂时无法保存，请重试。");
    }
    // Read before the voucher is marked as used, for `RerollPrice` gives 0 only while a free
    // reroll is available.
    const double price = RerollPrice();
    if (price > wallet) {
        return T("ui.7eb18d1c94");
    }
    if (VoucherFreeRerollAvailable()) {
        freeRerollUsedRound = round;
    } else {
        wallet -= price;
        paidRerolls = RodedEconomy::Increment(paidRerolls);
    }
    return std::nullopt;
}

double RodedCampaign::RerollPrice() const {
    if (FreeRerollAvailable()) {
        return 0;
    }
    // The floor of 150 applies to quotas below 1000. At a quota of 2000 the first price is 300,
    // and after two paid rerolls it is 300 * 2.5 * 2.5 = 1875, before `Capped`.
    const double firstPrice = std::max(kLeastRerollPrice, kRerollQuotaShare * BaseQuota());
    return RodedEconomy::Capped(std::ceil(firstPrice * std::pow(kRerollGrowth, paidRerolls)));
}

}  // namespace Quorvane
