/*
 * Plays a run by moving swords through three places: untouched holds those still to be struck,
 * anvil the one at work, and forged those put by for tribute. The caller repeats BeginSword,
 * Strike while CanStrike allows, and EndSword, then closes the day with RingBell. A broken sword
 * skips forged and adds its value straight to delivered, which RingBell tops up if it can and
 * settles. Rewinding relies on memory, the snapshot from before the last blow.
 */
#include "balance/smithy.h"

#include <utility>

#include "engine/core/random.h"
#include "model/rules/deck.h"
#include "model/rules/economy.h"
#include "model/rules/fever.h"
#include "model/rules/protection.h"
#include "model/rules/strike.h"
#include "model/rules/sword_value.h"

namespace Tools {
namespace {

// The room's cooldown between blows, and what an eager player loses on top of it. Six blows fit into a plain fever.
constexpr float kBlowSeconds = 0.64f;
constexpr float kReactionSeconds = 0.05f;

constexpr float kLongAfterAnyFever = 60;

}  // namespace

// The balance is kept by reference and must outlive the Smithy. Seeding comes before anything can
// draw, so that a seed repeats its run.
Smithy::Smithy(const RodedEnhancementBalance& balance, std::uint64_t seed) : balance(balance) {
    Random::Shared().Seed(seed);
    run.BeginRound();
    run.OpenStarterRelics();
    IssueSwords();
}

double Smithy::Shortfall() const {
    double covered = delivered;
    for (const SwordState& sword : forged) {
        covered += sword.value;
    }
    return std::max(0.0, run.Quota() - covered);
}

const SwordState& Smithy::BeginSword() {
    const auto best = std::ranges::max_element(untouched, {}, &SwordState::value);
    // This overwrites whatever lay on the anvil, so EndSword must have put the last sword by.
    anvil = std::move(*best);
    untouched.erase(best);
    now = 0;
    RodedEconomy::PrimeSword(anvil, run, balance);
    return anvil;
}

bool Smithy::CanStrike() const {
    return !anvil.broken && anvil.grade < RodedEconomy::GradeCap(balance);
}

RodedChances Smithy::Chances() const {
    return RodedEconomy::Chances(&anvil, run, InFever());
}

bool Smithy::Safe() const {
    const bool novice = RodedNoviceProtection::EligibleDay(run) && !RodedNoviceProtection::HasReachedFive(anvil);
    return novice || InFever() || anvil.effects.FullyCharged() || anvil.effects.wardArmed ||
           anvil.rewindNextStrikeProtected;
}

bool Smithy::InFever() const {
    return RodedReworkRules::Fever(anvil.effects, now);
}

void Smithy::Strike() {
    const bool freeRewind = RodedNoviceProtection::CanOffer(anvil, run);
    memory.reset();
    // A blow that Safe() covers leaves no snapshot, and neither does one without a rewind at hand.
    // A charge gained after such a blow cannot undo it.
    if (!Safe() && (freeRewind || run.rewindCharges > 0)) {
        memory.emplace(RodedSavedSword::Capture(anvil), run);
    }

    RodedEconomy::StartFever(anvil, run, now);
    // Read after StartFever, so that a fever begun by this blow counts for it, and kept, so that
    // Apply and the clock below use the same answer whatever Apply changes.
    const bool fever = InFever();
    RodedOutcome outcome = Chances().Roll(Random::Shared().Integer(0, kTicketCount));
    outcome = RodedRewindProtection::ResolveAndConsume(anvil, RodedNoviceProtection::Resolve(anvil, run, outcome));
    RodedEconomy::Apply(anvil, outcome, run, balance, SharedDraw, fever);
    RodedNoviceProtection::ObserveGrade(anvil);
    if (anvil.effects.duplicateRequested) {
        forged.push_back(anvil);
    }

    now += kBlowSeconds / RodedReworkRules::Speed(run, fever) + kReactionSeconds;
    RodedEconomy::FinishFever(anvil, run, balance, now);
    if (anvil.broken && freeRewind) {
        anvil.noviceRewindUsed = true;
        Undo();
    }
}

bool Smithy::Use(std::string_view consumable) {
    // A result that converts to true is a refusal, hence the negation.
    return run.Uses(consumable) > 0 && !run.UseConsumable(consumable, &anvil, balance, InFever());
}

bool Smithy::Rewind() {
    if (!memory || run.rewindCharges == 0) {
        return false;
    }
    run.AddUses("rewind", -1);
    Undo();
    return true;
}

void Smithy::Undo() {
    std::exchange(memory, std::nullopt).value().Restore(anvil, run, now);
}

void Smithy::EndSword() {
    memory.reset();
    // The clock is pushed far ahead so that a fever still running is closed before the sword's
    // value is taken.
    RodedEconomy::FinishFever(anvil, run, balance, now + kLongAfterAnyFever);
    if (anvil.broken) {
        delivered += anvil.value;
    } else {
        forged.push_back(anvil);
    }
}

int Smithy::SwordsNeededFor(const RodedOffer& offer) const {
    return std::max(0, CeilToInt(offer.price) - run.swordCredits);
}

bool Smithy::BuyRelic(int offerIndex) {
    const RodedOffer& offer = run.offers.at(static_cast<std::size_t>(offerIndex));
    while (SwordsNeededFor(offer) > 0 && !untouched.empty()) {
        const auto least = std::ranges::min_element(untouched, {}, &SwordState::value);
        // The cheapest swords go first. They stay spent even if the purchase then fails.
        run.DepositCredit(*least);
        untouched.erase(least);
    }
    return !run.Purchase(offerIndex);
}

bool Smithy::BuyFromMerchant(int offerIndex) {
    if (run.PurchaseMerchant(offerIndex, true)) {
        return false;
    }
    if (const RodedMerchantOffer& offer = run.merchantOffers.at(static_cast<std::size_t>(offerIndex));
        offer.IsSword()) {
        AddSword(offer.grade, offer.Lineage());
    }
    return true;
}

void Smithy::RingBell() {
    if (Shortfall() <= 0) {
        OfferTribute();
    }
    run.Settle(std::exchange(delivered, 0));
    if (run.NextRound()) {
        IssueSwords();
    }
}

/// Each time, the cheapest sword that closes the gap goes on the rest, or failing that the dearest.
void Smithy::OfferTribute() {
    std::ranges::sort(forged, {}, &SwordState::value);
    while (delivered < run.Quota()) {
        // The list stays sorted as swords leave it. With a quota of 100 and swords worth 30, 50
        // and 80, none closes the gap, so the 80 goes; the gap is then 20 and the 30 closes it,
        // leaving the 50 for a later day.
        auto sword = std::ranges::lower_bound(forged, run.Quota() - delivered, {}, &SwordState::value);
        sword = std::min(sword, forged.end() - 1);
        delivered += sword->value;
        run.roundOfferedGrade = std::max(run.roundOfferedGrade, sword->grade);
        forged.erase(sword);
    }
}

void Smithy::IssueSwords() {
    for (int i = 0; i < run.SwordSupply(); ++i) {
        AddSword(i == 0 ? run.supplyGrade : run.supplyAllGrade, {});
    }
}

void Smithy::AddSword(int grade, const SwordLineage& lineage) {
    SwordState& sword = untouched.emplace_back();
    sword.Renew(Untouched(), &balance, lineage);
    sword.grade = grade;
    // The value is refreshed last because it must follow the grade just set.
    RodedEconomy::RefreshValue(sword, run, balance);
}

}  // namespace Tools
