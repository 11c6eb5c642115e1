/*
 * Runs the contract day by day. `BeginRound` opens a day, `Settle` compares its tribute with the
 * quota and updates the anger count, and `JudgeContract` then decides whether the run has ended.
 * The payout waits in `pendingTribute` and `pendingInterest` until it is credited to the wallet,
 * and `NextRound` refuses to move on before that. Relics act through `Owns`, which is asked again
 * at each rule, so an emptied slot stops counting at once.
 */
#include "model/run/campaign.h"

#include <utility>

#include "model/rules/economy.h"
#include "model/rules/sword_state.h"

namespace Quorvane {
namespace {

using RodedEconomy::Increment;

constexpr int kDailySwords = 3;
constexpr int kBadgeGrade = 2;
constexpr int kLifeContractGrade = 7;
constexpr int kTestamentLeastGrade = 10;
constexpr double kTestamentPercent = 30;

constexpr double kInkDiscount = 0.8;
constexpr double kLetterDiscount = 0.9;

// "royalchange" carries this share of a surplus over, and no credit covers more than this share of a quota.
constexpr double kCreditShare = 0.3;
constexpr double kOverpayFactor = 3;

double LetterFactor(const RodedCampaign& run) {
    return run.Owns("letter") ? kLetterDiscount : 1;
}

/// What "royalchange" makes of the gold offered beyond today's quota.
double CreditForSurplus(const RodedCampaign& run, double surplus) {
    // The cap uses the coming day's quota, because that is the day the credit is spent. A surplus
    // of 1000 would give 300, but a next quota of 800 without "letter" limits it to 240.
    const double nextQuota = RodedEconomy::Data().config.Quota(Increment(run.round));
    return RodedEconomy::Round(
        std::min(kCreditShare * std::max(0.0, surplus), kCreditShare * nextQuota * LetterFactor(run)));
}

}  // namespace

int RodedCampaign::Rank(std::string_view id) const {
    const auto slot = std::ranges::find(relics, id, &RodedRelic::id);
    // Being in a slot is not enough: a rank of 0, a deferred relic or an element other than Iron
    // all count as not owned.
    const bool held = slot != relics.end() && !slot->Empty() && slot->rank > 0;
    return held && !RodedEconomy::Deferred(id) && RodedReworkRules::Element(id) == RodedElement::Iron ? 1 : 0;
}

int RodedCampaign::SwordSupply() const {
    return Increment(supplyBonus, kDailySwords + Rank("supply"));
}

int RodedCampaign::ContractDeadline() const {
    return contractDeadlineRound > 0 ? contractDeadlineRound : RodedEconomy::Data().config.contractRound;
}

double RodedCampaign::BaseQuota() const {
    return resumedBaseQuota > 0 ? resumedBaseQuota : RodedEconomy::Data().config.Quota(round);
}

double RodedCampaign::Quota() const {
    const double quota = BaseQuota() * (contractInk ? kInkDiscount : 1) * LetterFactor(*this);
    // With a base of 1000, ink and letter together make the quota 720, so a credit of 300 is cut
    // to 216 and 504 is left to pay. `preserveLegacyCredit` lifts the cap until the next
    // `BeginRound`.
    const double credit = preserveLegacyCredit ? tributeCredit : std::min(tributeCredit, kCreditShare * quota);
    return std::max(0.0, RodedEconomy::Round(quota - credit));
}

void RodedCampaign::BeginRound() {
    balanceRevision = kBalanceRevision;
    // Writes the deadline into the run, so a later change to the configured round does not move
    // it.
    contractDeadlineRound = ContractDeadline();
    resumedBaseQuota = 0;
    preserveLegacyCredit = contractInk = false;
    // Moves yesterday's credit to today and empties the store, so that it is spent once.
    tributeCredit = std::exchange(nextTributeCredit, 0);

    // Gold still pending must reach the wallet before `startWallet` is taken, or the day would
    // start with too low a figure.
    CreditAllSettlement();
    startWallet = wallet;
    paidInterest = 0;
    MigrateRelics();
    BeginSupply();
    WakeRelics();

    rerolls = paidRerolls = wardsBought = roundOfferedGrade = 0;
    settled = finished = won = false;
    // Assigns through the base class, which resets the `DayFlags` part and leaves the rest of the
    // run alone.
    static_cast<DayFlags&>(*this) = {};
    offers = std::vector<RodedOffer>(kOfferSlots);
    shopping = round > 1;
    if (shopping) {
        GenerateOffers();
    }
    // Comes after `GenerateOffers` because both draw from the shared generator; swapping them
    // would change the goods that a given generator state yields.
    PrepareMerchantStock();
}

void RodedCampaign::BeginSupply() {
    funeralClaims = 0;
    // Each pending value is taken and zeroed here, so calling this twice for one day would lose
    // the bonuses.
    funeralSupplied = std::exchange(funeralPending, 0);
    supplyBonus = Increment(funeralSupplied, std::exchange(deliveryBonus, 0));
    supplyAllGrade = Owns("badge") && round > 1 && previousTributeSucceeded ? kBadgeGrade : 0;
    if (Owns("lifecontract")) {
        supplyAllGrade = kLifeContractGrade;
    }
    // The better grade wins and they do not add up: 2 from "badge" and 3 from "testament" give 3.
    supplyGrade = std::max(supplyAllGrade, std::exchange(nextSupplyGrade, 0));
}

/// Every relic that the catalogue knows starts the day at work, and any other is dropped.
void RodedCampaign::WakeRelics() {
    selectedElement = RodedElement::Iron;
    for (RodedRelic& relic : relics) {
        if (RodedEconomy::Item(relic.id)) {
            relic.rank = 1;
        } else {
            relic = {};
        }
    }
}

bool RodedCampaign::Settle(double tribute, bool deferPayout) {
    if (!DayOpen()) {
        return false;
    }
    const double quota = Quota();
    settled = true;
    shopping = false;
    won = tributeSucceeded = tribute >= quota;
    // The check for a quota above zero keeps a day with nothing to pay from counting as a triple
    // payment.
    overpaidTriple = overpaidTriple || (quota > 0 && tribute >= kOverpayFactor * quota);
    if (Owns("royalchange")) {
        nextTributeCredit = CreditForSurplus(*this, tribute - quota);
    }
    if (tributeSucceeded) {
        RewardTribute();
    } else {
        PunishMissedTribute();
    }

    pendingTribute = std::max(0.0, tribute);
    pendingInterest = paidInterest = 0;
    if (!deferPayout) {
        CreditAllSettlement();
    }
    JudgeContract();
    return true;
}

void RodedCampaign::RewardTribute() {
    successfulTributes = Increment(successfulTributes);
    // Must read `missedTributes` as it stood before the tribute: one more miss would have been
    // fatal.
    lastRagePaid = lastRagePaid || missedTributes == kFatalAnger - 1;
    if (endless) {
        endlessPaidTributes = Increment(endlessPaidTributes);
    }
    if (Owns("collector")) {
        taxSuccesses = Increment(taxSuccesses);
        EarnSwordCredits(1);
    }
    if (Owns("testament") && roundOfferedGrade >= kTestamentLeastGrade) {
        // The fraction is dropped, so grade 10 gives 3 and grade 15 gives 4. `BeginSupply` uses it
        // up the next day.
        nextSupplyGrade = TruncateToInt(roundOfferedGrade * kTestamentPercent / 100);
    }
}

void RodedCampaign::PunishMissedTribute() {
    missedTributes = Increment(missedTributes);
    totalMissedTributes = Increment(totalMissedTributes);
    if (Owns("mourning")) {
        mourningGreatTickets = Increment(mourningGreatTickets);
    }
}

/// To live to the deadline is to win, whether or not its own tribute was met.
void RodedCampaign::JudgeContract() {
    const bool deadline = round >= ContractDeadline() && !endless;
    // The pardon must act before `lost` is worked out. It empties its own slot, so it saves the
    // run once, and leaves the anger one mark below fatal. `Owns` has already shown that the
    // search will find the relic.
    if (missedTributes >= kFatalAnger && Owns("dragonpardon")) {
        *std::ranges::find(relics, "dragonpardon", &RodedRelic::id) = {};
        missedTributes = kFatalAnger - 1;
        pardonTriggered = true;
    }
    const bool lost = missedTributes >= kFatalAnger;
    finished = lost || deadline;
    if (finished) {
        // Until the run finishes, `won` holds the result of the day's tribute; from here it means
        // the result of the run.
        won = !lost;
    }
    if (deadline) {
        contractCleared = !lost;
    }
}

bool RodedCampaign::NextRound() {
    if (!settled || finished || PayoutPending()) {
        return false;
    }
    // Must be set before `BeginRound`, since `BeginSupply` reads it for "badge".
    previousTributeSucceeded = tributeSucceeded;
    round = Increment(round);
    BeginRound();
    return true;
}

bool RodedCampaign::ContinueContract() {
    if (!finished || !won || !contractCleared) {
        return false;
    }
    // `NextRound` refuses a finished run or a pending payout, so both are cleared first. `endless`
    // stops the passed deadline from ending the run again.
    CreditAllSettlement();
    endless = true;
    missedTributes = 0;
    finished = false;
    return NextRound();
}

double RodedCampaign::CreditSettlement(double amount, bool interest) {
    double& pending = interest ? pendingInterest : pendingTribute;
    // Asking for 50 when 30 is pending pays 30, and a negative amount pays nothing.
    const double paid = std::max(0.0, std::min(amount, pending));
    pending -= paid;
    wallet += paid;
    Record.goldEarned += paid;
    return paid;
}

void RodedCampaign::CreditAllSettlement() {
    CreditSettlement(pendingTribute, false);
    CreditSettlement(pendingInterest, true);
}

int RodedCampaign::DepositCredit(const SwordState& sword) {
    const bool hooked = Owns("hook") && rerolls > 0 && !hookUsed && sword.grade == 0 && sword.strikes == 0;
    // Marked as used only when the bonus is given, so an ordinary deposit does not spend it.
    hookUsed = hookUsed || hooked;
    const int credits = hooked ? 2 : 1;
    EarnSwordCredits(credits);
    return credits;
}

void RodedCampaign::EarnSwordCredits(int credits) {
    swordCredits = Increment(swordCredits, credits);
    Record.swordCreditsEarned = Increment(Record.swordCreditsEarned, credits);
}

}  // namespace Quorvane
