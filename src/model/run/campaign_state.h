#pragma once

#include <string>
#include <vector>

#include "model/rules/chances.h"
#include "model/rules/element.h"
#include "model/run/offers.h"
#include "model/run/run_record.h"

namespace Quorvane {

/// What relics that act once a day have done today. A new day clears all of it. Each flag is saved where the run's
/// field list names it.
struct DayFlags {
    bool pardonTriggered = false;  ///< "dragonpardon" was spent at today's settlement.
    bool insured = false;          ///< "insurance" has saved a sword today.
    bool hookUsed = false;
};

/// All that is saved of a run but its swords. `RodedCampaign` adds the rules. Quoted words are relic ids.
struct CampaignState : DayFlags {
    static constexpr int kRelicSlots = 8;
    static constexpr int kOfferSlots = 3;

    /// The dragon ends the run at this many marks.
    static constexpr int kFatalAnger = 3;

    // The values of `starterRelicState`.
    static constexpr int kStarterNotOffered = 0;
    static constexpr int kStarterChoosing = 1;
    static constexpr int kStarterChosen = 2;

    // The contract.
    int round = 1;                  ///< The day, counted from 1.
    int contractDeadlineRound = 0;  ///< 0 until the first day begins.
    int missedTributes = 0;         ///< The dragon's anger marks.
    int successfulTributes = 0;
    bool contractCleared = false;
    bool endless = false;        ///< Play goes on after a won contract.
    bool clearRecorded = false;  ///< The won contract is in the contract history.

    // The day.
    bool shopping = false;
    bool settled = false;
    bool finished = false;  ///< The run is over: lost, or won and not continued.
    bool won = false;       ///< Today's tribute met its quota, or the contract is won.
    bool tributeSucceeded = false;
    bool previousTributeSucceeded = true;
    int roundOfferedGrade = 0;  ///< The highest grade offered today, which the room notes.
    double tributeCredit = 0;   ///< Taken off today's quota.
    double nextTributeCredit = 0;

    // Money.
    double wallet = 0;
    double startWallet = 0;
    double pendingTribute = 0;   ///< Settled, but not yet paid into the wallet.
    double breakGoldEarned = 0;  ///< Paid by "sieve"; a rewind takes it back.
    int swordCredits = 0;

    // The supply of swords, today and tomorrow.
    int supplyBonus = 0;
    int supplyGrade = 0;     ///< The grade of today's first sword.
    int supplyAllGrade = 0;  ///< The grade of the others.
    int nextSupplyGrade = 0;
    int deliveryBonus = 0;
    int funeralClaims = 0;
    int funeralPending = 0;
    int funeralSupplied = 0;

    // Relics and their shop.
    std::vector<RodedRelic> relics = std::vector<RodedRelic>(kRelicSlots);
    std::vector<RodedOffer> offers = std::vector<RodedOffer>(kOfferSlots);
    std::vector<std::string> unlockedRelics;  ///< May be offered in this run without their achievement.
    int starterRelicState = kStarterNotOffered;
    int rerolls = 0;
    int paidRerolls = 0;
    int freeRerollUsedRound = 0;  ///< The last day on which "voucher" was used.
    RodedElement selectedElement = RodedElement::Iron;

    // What broken swords leave to the next untouched one.
    int inheritGrade = 0;
    int inheritanceChargeGrant = 0;
    int inheritSuccess = 0;

    // Weight that relics have added to the deck.
    int grudgeTickets = 0;
    int mourningGreatTickets = 0;
    std::vector<int> ossuaryTickets = std::vector<int>(kOutcomeCount);

    // The merchant and his goods.
    int merchantRound = 0;  ///< The day that `merchantOffers` belongs to, or 0.
    std::vector<RodedMerchantOffer> merchantOffers;
    std::vector<RodedUseStack> consumables;  ///< All but wards and rewinds.
    int wardCharges = 0;
    int rewindCharges = 0;
    int oblivionBought = 0;
    int oblivionUsed = 0;

    // Figures for the achievements and the result screen.
    RodedRunRecord Record;
    int highestOfferedGrade = 0;
    int totalMissedTributes = 0;
    int endlessPaidTributes = 0;
    int taxSuccesses = 0;  ///< Tributes met with "collector".
    int brokenSwords = 0;
    int damageEvents = 0;
    int holdEvents = 0;
    int greatEvents = 0;
    int feverEvents = 0;
    bool overpaidTriple = false;
    bool lastRagePaid = false;  ///< A tribute was met at two anger marks.
    bool merchantSoldOut = false;

    // Kept for the room, the ads and the telemetry.
    int firstInteractionMask = 0;  ///< The stations that have been used once.
    std::string adPassRunId;
    std::string anonymousRunId;
    bool tapRewindGiftOffered = false;
    bool tapRewindGiftClaimed = false;
    bool tapDeathRescueUsed = false;

    // What runs saved under older rules bring with them.
    int balanceRevision = 0;
    int relicRevision = 0;
    double resumedBaseQuota = 0;        ///< Today's quota by the old tables, or 0.
    bool preserveLegacyCredit = false;  ///< Today's `tributeCredit` is not capped.
    bool contractInk = false;           ///< Today's quota is a fifth lower.
    double inheritFlat = 0;
    int inheritCharge = 0;
    int ossuarySuccessTickets = 0;
    int wardsBought = 0;
    double pendingInterest = 0;
    double forecastInterest = 0;
    double paidInterest = 0;
    double interestRate = 0;
    double interestCap = 0;

    ENGINE_FIELDS(CampaignState, adPassRunId, Record, round, balanceRevision, contractDeadlineRound, anonymousRunId,
                  resumedBaseQuota, firstInteractionMask, missedTributes, totalMissedTributes, inheritGrade,
                  deliveryBonus, supplyBonus, supplyGrade, nextSupplyGrade, successfulTributes, supplyAllGrade,
                  funeralClaims, funeralPending, funeralSupplied, endlessPaidTributes, tributeCredit, nextTributeCredit,
                  overpaidTriple, lastRagePaid, merchantSoldOut, pardonTriggered, taxSuccesses, oblivionBought,
                  oblivionUsed, brokenSwords, damageEvents, holdEvents, greatEvents, feverEvents, inheritFlat,
                  inheritSuccess, ossuarySuccessTickets, mourningGreatTickets, preserveLegacyCredit, hookUsed,
                  contractInk, contractCleared, endless, clearRecorded, consumables, unlockedRelics, rerolls,
                  wardCharges, wardsBought, swordCredits, rewindCharges, grudgeTickets, previousTributeSucceeded,
                  selectedElement, highestOfferedGrade, roundOfferedGrade, wallet, startWallet, forecastInterest,
                  paidInterest, pendingTribute, pendingInterest, interestRate, interestCap, settled, shopping, finished,
                  won, insured, tributeSucceeded, relics, offers, merchantRound, merchantOffers, relicRevision,
                  paidRerolls, freeRerollUsedRound, inheritCharge, inheritanceChargeGrant, ossuaryTickets,
                  breakGoldEarned, starterRelicState, tapRewindGiftOffered, tapRewindGiftClaimed, tapDeathRescueUsed)
};

}  // namespace Quorvane
