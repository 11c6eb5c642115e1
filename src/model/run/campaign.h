#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/rules/draw.h"
#include "model/run/campaign_state.h"

namespace Quorvane {

class RodedAdPassStore;
struct RodedEnhancementBalance;
struct RodedItemDefinition;
struct SwordState;

/// Why a rule said no, in the player's language; nothing when it said yes. A refusal changes nothing.
using Refusal = std::optional<std::string>;

/// One run and all its rules but those of a blow. Each group below has a source file of its own. Main thread only.
class RodedCampaign : public CampaignState {
public:
    static constexpr std::array<std::string_view, 8> StarterRelicPool{"nail",   "seal", "coin",  "hold",
                                                                      "repair", "rage", "shard", "spark"};

    // Neither is saved. The ad pass is public only so that the run stays an aggregate, whose members the build counts
    // against its field list; only the rules of the ad pass use it.

    /// Tells this run from the next, and from itself loaded again.
    ENGINE_UNSAVED(identity, Identity);

    /// Bound by `BindAdPass`.
    ENGINE_UNSAVED(adPass, std::shared_ptr<RodedAdPassStore>);

    // The days of the contract.

    /// 1 when the relic is owned and at work, else 0. Rules that ask about many relics use `OwnedRelics`.
    int Rank(std::string_view id) const;
    bool Owns(std::string_view id) const { return Rank(id) > 0; }

    int SwordSupply() const;
    int ContractDeadline() const;

    /// Today's quota before and after relics and credit.
    double BaseQuota() const;
    double Quota() const;

    /// Starts the day `round`, with its shop and its merchant drawn from the shared generator.
    void BeginRound();

    /// Judges the day's tribute, once. A deferred payout must be credited before the next day can begin.
    bool Settle(double tribute, bool deferPayout = false);
    bool NextRound();

    /// Goes on from a won contract into endless play, with the dragon's anger forgotten.
    bool ContinueContract();

    bool PayoutPending() const { return pendingTribute > 0 || pendingInterest > 0; }

    /// Pays up to `amount` of the pending payout into the wallet, and says how much that was.
    double CreditSettlement(double amount, bool interest = false);
    void CreditAllSettlement();

    /// Takes a sword fed to the vending machine, and says how many credits it earned.
    int DepositCredit(const SwordState& sword);

    // The relic shop.

    /// Offers the first day's free choice of three, once.
    bool OpenStarterRelics(const RandomDraw& random = SharedDraw);
    bool StarterRelicPending() const { return starterRelicState == kStarterChoosing; }

    void GenerateOffers(const RandomDraw& random = SharedDraw);
    double OfferPrice(const RodedItemDefinition& item) const;
    void RefreshStockPrices();

    /// `rewarded` takes the offer for an ad, which only a player who cannot pay may do.
    Refusal Purchase(int offerIndex, bool rewarded = false);
    bool CanClaimAdPurchase(int offerIndex) const;

    bool RemoveRelic(int index);
    void ClearUnownedRelicProgress();

    Refusal Reroll(const RandomDraw& random = SharedDraw, bool rewarded = false);
    double RerollPrice() const;
    bool FreeRerollAvailable() const { return PassFreeRerollAvailable() || VoucherFreeRerollAvailable(); }
    bool VoucherFreeRerollAvailable() const { return Owns("voucher") && freeRerollUsedRound != round; }

    // The merchant.

    static bool IsMerchantRound(int day) { return day > 2 && day % 3 == 0; }
    static int BasicSwordStock(int visit);
    bool MerchantOpen() const { return IsMerchantRound(round) && merchantRound == round && DayOpen(); }

    void PrepareMerchantStock(const RandomDraw& random = SharedDraw);
    void RefreshMerchantPrices();

    /// One offer of every kind that the merchant's stall may ever hold, priced at nothing: every sword that he sells at
    /// each grade that he sells it at, and every consumable.
    static std::vector<RodedMerchantOffer> EveryKindOfMerchantGoods();

    /// A single unit at a share of today's quota.
    RodedMerchantOffer Offer(std::string_view id, double fraction, double minimum, double multiplier) const;

    /// A sword that is bought is the room's to hand over; `canReceiveSword` says whether it could.
    Refusal MerchantPurchaseError(int index, bool canReceiveSword, bool rewarded = false) const;
    Refusal PurchaseMerchant(int index, bool canReceiveSword, bool rewarded = false);

    // Consumables.

    /// Used at the anvil; at work as soon as bought; dear and sold singly; no longer sold.
    static bool IsRodedUse(std::string_view id);
    static bool IsInstantPurchase(std::string_view id);
    static bool StrongConsumable(std::string_view id);
    static bool IsRetiredUse(std::string_view id);

    int Uses(std::string_view id) const;
    void AddUses(std::string_view id, int delta);

    /// Uses one on the anvil's sword, if there is one. Rewinds go through `RodedStrikeMemory` instead.
    Refusal UseConsumable(std::string_view id, SwordState* sword, const RodedEnhancementBalance& balance, bool fever);

    // What ads give. Until a pass store is bound, there is no pass.

    void BindAdPass(int slot);
    bool HasAdPass() const;
    bool TryUnlockAdPass();
    std::string AdPassError() const;
    bool AdPassStateReadable() const;
    bool PassFreeRerollAvailable() const;

    bool NoHeatingRequired() const { return HasAdPass() || Owns("lifecontract"); }
    float FeverSpeedMultiplier() const;

    /// The one rewind given for a fine sword that breaks at two anger marks.
    bool CanOfferTapRewindGift(int gradeBefore) const;
    bool TryOfferTapRewindGift(int gradeBefore);
    bool TapRewindGiftPending() const { return tapRewindGiftOffered && !tapRewindGiftClaimed; }
    bool ClaimTapRewindGift();

    /// The one rescue of a lost run.
    bool CanClaimAdAngerRelief() const;
    bool ClaimAdAngerRelief();

    // Runs saved under older rules. A restored run takes the three migrations in this order, and then
    // `RefreshMerchantPrices`.

    void MigrateContract();
    void MigrateRelics();
    void MigrateConsumables();
    void RefreshInterest();

private:
    static constexpr int kBalanceRevision = 2;

    bool DayOpen() const { return !settled && !finished; }
    bool ShopOpen() const { return shopping && DayOpen(); }
    void EarnSwordCredits(int credits);

    /// The slot that holds this relic, else the first empty one.
    std::optional<std::size_t> SlotFor(std::string_view id) const;

    void BeginSupply();
    void WakeRelics();
    void RewardTribute();
    void PunishMissedTribute();
    void JudgeContract();

    Refusal PurchaseError(int offerIndex, bool rewarded) const;
    void TakeRelic(const std::string& id);
    Refusal PayForReroll();
    bool ConsumePassReroll();
    void ReceiveConsumable(std::string_view id, int units);

    /// Takes a retired relic out of the slots, for a refund.
    void RefundRelic(std::string_view id, int credits);
};

}  // namespace Quorvane
