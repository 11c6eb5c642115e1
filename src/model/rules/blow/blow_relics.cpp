/*
 * Applies the relics' effects for each outcome of a blow, after `Land` has settled streaks and
 * grade, or from `Break` while the sword's grade is still intact. Some pay at once through the
 * receipt. Others store levels or tickets on the sword or the run, which a later blow of the right
 * kind pays out and clears. Conditions on the past use `previous` and `gradeBefore`, because the
 * live fields already describe this blow. Chances are rolled only once a relic's other conditions
 * hold, so moving a check changes the sequence of draws.
 */
#include <cstdint>
#include <limits>
#include <utility>

#include "localization/localization.h"
#include "model/rules/blow/blow.h"
#include "model/rules/economy.h"
#include "model/rules/enhancement_balance.h"
#include "model/rules/strike.h"
#include "model/rules/sword_value.h"
#include "model/run/campaign.h"

// Relics act in the order in which they stand here, and each builds on the value that the one before has left.
// A relic's numbers stand beside its id, which names them. The catalogue's descriptions quote them: change both.

namespace Quorvane {
namespace {

using RodedEconomy::Increment;
using RodedLocalization::F;
using RodedLocalization::T;

constexpr double kSieveGold = 500;
constexpr int kGradesPerMilestone = 4;

/// True for every second blow of a streak.
bool IsEven(int streak) {
    // Zero is even as well. The streaks passed in have already counted the current blow, so they
    // are at least 1.
    return streak % 2 == 0;
}

std::string StoredLevels(int levels) {
    return F("foundation.stored_levels", levels);
}

}  // namespace

void Blow::BreakRelics() {
    if (Owns("funeralledger") && sword.grade >= 7 && run.funeralClaims < 2) {
        ++run.funeralClaims;
        run.funeralPending = Increment(run.funeralPending);
        Note("funeralledger", T("notice.funeral_reserved"));
    }
    if (Owns("grudge")) {
        // One ticket for each grade lost: a sword of grade 9 adds 9.
        run.grudgeTickets = Increment(run.grudgeTickets, sword.grade);
    }
    LeaveInheritance();
    if (Owns("ossuary") && sword.grade >= 7 && previous) {
        // The list may be shorter than the number of outcomes. Resizing keeps the counts it has
        // and adds zeros, so `at` stays in range.
        run.ossuaryTickets.resize(kOutcomeCount);
        int& tickets = run.ossuaryTickets.at(static_cast<std::size_t>(*previous));
        tickets = Increment(tickets);
        Note("ossuary", F("rework.run_ticket", RodedEnhancementBalance::Label(*previous)));
    }
    if (Owns("sieve")) {
        run.wallet += kSieveGold;
        run.Record.goldEarned += kSieveGold;
        run.breakGoldEarned += kSieveGold;
        Note("sieve", Receipt::GoldText(kSieveGold));
    }
}

void Blow::LeaveInheritance() {
    const double percent = owned.Bonus("holy", 30) + owned.Bonus("dawnsheath", 40);
    // With 30 percent, grade 12 gives 3.6 and leaves 3 grades. Grade 3 gives 0.9, which is cut to
    // 0, and then no charge is granted either.
    if (const int grades = TruncateToInt(percent * sword.grade / 100); grades > 0) {
        const int charge = owned.Bonus("holy", 3) + owned.Bonus("dawnsheath", 4);
        // Several broken swords do not add up: the best inheritance stands.
        run.inheritGrade = std::max(run.inheritGrade, grades);
        run.inheritanceChargeGrant = std::max(run.inheritanceChargeGrant, charge);
    }
    if (Owns("tooth") && sword.grade >= 4) {
        run.inheritSuccess = RodedSwordEffects::kMostInheritedSuccess;
    }
}

void Blow::DamageRelics(bool softened) {
    // 1 for any sword above grade 0, and 0 at grade 0, where there is nothing to lose. A pearl
    // keeps it out of `lostLevels`, but the scars below still count it.
    const int couldLose = Clamp(gradeBefore, 0, 1);
    effects.lostLevels = Increment(effects.lostLevels, pearlGuarded ? 0 : couldLose);
    effects.damageCount = Increment(effects.damageCount);
    effects.normalDamageCount = Increment(effects.normalDamageCount, inFever ? 0 : 1);
    run.damageEvents = Increment(run.damageEvents);

    ScarRelics(couldLose);
    // Damage that began as a destruction does not count. Every second other damage raises the
    // shield and starts the count again. Shields do not pile up, as there is just the one flag.
    if (Owns("spine") && !softened) {
        effects.spineLosses = Increment(effects.spineLosses);
        if (effects.spineLosses >= 2) {
            effects.spineLosses = 0;
            effects.spineShield = true;
        }
    }
    if (Owns("royalseal")) {
        effects.royalLevels = Increment(effects.royalLevels);
        Note("royalseal", StoredLevels(effects.royalLevels));
    }
    if (Owns("apron")) {
        receipt.Flat("apron", 140);
    }
    if (Owns("oath") && random() < 0.7) {
        receipt.AddGrade("oath", 1);
    }
    if (Owns("watch") && !inFever) {
        effects.AddCharge(1);
    }
    ReadyDice();
}

/// `countedLoss` is the grade that the damage took, or would have taken but for "deeppearl".
void Blow::ScarRelics(int countedLoss) {
    const auto basis = [&](int grade) { return RodedEconomy::Basis(sword, balance, grade); };
    if (Owns("repair") && effects.temperScars < RodedSwordEffects::kMostScars) {
        effects.temperScars = Increment(effects.temperScars);
        Note("repair", "−" + std::to_string(15 * effects.temperScars) + "%");
    }
    if (Owns("crown")) {
        // Half of the basis that the lost grade was worth: falling from 1,000 to 800 adds 100. At
        // grade 0 both terms are equal and nothing is added.
        SetIfFinite(effects.flat, effects.flat + 0.5 * (basis(gradeBefore) - basis(gradeBefore - countedLoss)));
        Note("crown", T("ui.scar"));
    }
    if (Owns("ironcomb")) {
        // Does not depend on the loss: a basis of 1,000 adds 50 even at grade 0.
        SetIfFinite(effects.flat, effects.flat + 0.05 * basis(gradeBefore));
        Note("ironcomb", T("ui.scar"));
    }
}

void Blow::HoldRelics() {
    effects.holdsTotal = Increment(effects.holdsTotal);
    run.holdEvents = Increment(run.holdEvents);

    if (Owns("eternalseed")) {
        effects.seedBase += 40;
        Note("eternalseed", "+40 G");
    }
    if (Owns("rage") && effects.heldGreatLevels < 4) {
        // Stores up to four levels, which `GreatSuccessRelics` pays out all at once.
        Note("rage", StoredLevels(++effects.heldGreatLevels));
    }
    // Acts on the second, fourth and sixth hold in a row.
    if (Owns("hold") && IsEven(effects.holdStreak)) {
        receipt.AddGrade("hold", 1);
    }
    if (Owns("still") && random() < 0.7) {
        receipt.AddGrade("still", 1);
    }
    if (Owns("mold")) {
        receipt.Flat("mold", 180);
    }
    if (Owns("cup")) {
        receipt.Multiply("cup", 1.06);
    }
    StoringHoldRelics();
    ReadyDice();
}

void Blow::StoringHoldRelics() {
    // The comparison asks whether the counter can still grow. At its limit the relic adds nothing
    // and writes no line.
    if (Owns("kingcup") && Increment(effects.kingTickets) > effects.kingTickets) {
        effects.kingTickets = Increment(effects.kingTickets);
        receipt.StateProc("kingcup", F("proc.kingcup", effects.kingTickets));
    }
    if (Owns("chime") && effects.chimeLevels < 2) {
        // Paid out by the next plain success. A great success leaves the levels in store.
        Note("chime", StoredLevels(++effects.chimeLevels));
    }
    effects.threadReady = Owns("thread");
    if (Owns("hourglass") && !inFever && random() < 0.5) {
        effects.AddCharge(1);
    }
}

// Called after damage and after a hold. `Begin` clears the flag on each blow, so after a success
// it stays off.
void Blow::ReadyDice() {
    if (Owns("dice")) {
        effects.diceReady = true;
        receipt.StateProc("dice", T("proc.dice_ready"));
    }
}

void Blow::SuccessRelics(RodedOutcome outcome) {
    const bool great = outcome == RodedOutcome::GreatSuccess;
    if (Owns("endlessaxle") && !great) {
        // Counts plain successes over the sword's life, not a streak: a hold between two of them
        // does not start it again.
        effects.axleSuccesses = Increment(effects.axleSuccesses);
        if (IsEven(effects.axleSuccesses)) {
            receipt.AddGrade("endlessaxle", 1);
        }
    }
    // Looks at the grade before the blow, so the success that lifts a sword from 6 to 7 does not
    // count yet.
    if (Owns("dragonheart") && gradeBefore >= 7) {
        receipt.Multiply("dragonheart", 1.15);
    }
    PayOldBanks();
    if (Owns("glove") && IsEven(effects.successStreak)) {
        receipt.AddGrade("glove", 1);
    }
    if (Owns("echo") && random() < 0.25) {
        receipt.AddGrade("echo", 1);
    }
    if (Owns("coin")) {
        receipt.Flat("coin", 100);
    }
    if (Owns("firstseal") && FirstStrike()) {
        receipt.AddGrade("firstseal", 2);
    }
    if (!great) {
        PlainSuccessRelics();
    }
    SequenceRelics();
    if (great) {
        GreatSuccessRelics();
    }
}

/// Grades that a sword from an older save has banked under rules that are gone.
void Blow::PayOldBanks() {
    if (Owns("rage") && effects.rageHolds > 1) {
        // Two holds make one grade: 5 pay 2 grades and leave 1 hold in the bank.
        receipt.AddGrade("rage", effects.rageHolds / 2);
        effects.rageHolds %= 2;
    }
    if (Owns("repair") && effects.repairBank > 0) {
        // Subtracts without going below zero: 2 lost levels and a bank of 3 give 3 - 3 = 0. It
        // must run before the next line empties the bank.
        effects.lostLevels = std::max(effects.lostLevels, effects.repairBank) - effects.repairBank;
        receipt.AddGrade("repair", std::exchange(effects.repairBank, 0));
    }
    if (Owns("royalseal") && effects.retaliation > 0) {
        receipt.AddGrade("royalseal", std::exchange(effects.retaliation, 0));
    }
}

void Blow::PlainSuccessRelics() {
    if (Owns("gear")) {
        effects.bronzeTickets = Increment(effects.bronzeTickets);
        Note("gear", F("rework.sword_success", 1));
    }
    if (Owns("goldgear")) {
        receipt.BaseGrowth("goldgear", 30);
    }
    if (Owns("chime") && effects.chimeLevels > 0) {
        receipt.AddGrade("chime", std::exchange(effects.chimeLevels, 0));
    }
}

/// The relics that reward a success for the blows before it.
void Blow::SequenceRelics() {
    // `effects.previousOutcome` already holds this success, so only the copy can tell that damage
    // came before it.
    if (Owns("scales") && previous == RodedOutcome::Damage) {
        receipt.AddGrade("scales", 2);
    }
    if (Owns("knot") && IsEven(effects.successStreak)) {
        receipt.Multiply("knot", 1.1);
    }
    if (Owns("brace") && !inFever && effects.brace < RodedSwordEffects::kMostBrace) {
        receipt.StateProc("brace", F("proc.brace", ++effects.brace));
    }
}

void Blow::GreatSuccessRelics() {
    if (Owns("rage") && effects.heldGreatLevels > 0) {
        // `std::exchange` pays the stored levels and empties the store together, so they cannot be
        // paid twice.
        receipt.AddGrade("rage", std::exchange(effects.heldGreatLevels, 0));
    }
    if (Owns("royalseal") && effects.royalLevels > 0) {
        receipt.AddGrade("royalseal", std::exchange(effects.royalLevels, 0));
    }
    // This relic needs fever and "fork" needs its absence, so one great success never sets off
    // both.
    if (Owns("glass") && inFever) {
        receipt.AddGrade("glass", 1);
    }
    if (Owns("bell")) {
        receipt.Multiply("bell", 1.2);
    }
    if (Owns("fork") && !inFever) {
        receipt.AddGrade("fork", 1);
    }
    effects.starReady = Owns("star") && !inFever;
}

void Blow::AnyOutcomeRelics(RodedOutcome outcome) {
    // A sword's first blow has no previous outcome and does not count as a change.
    if (Owns("incense") && previous && previous != outcome) {
        receipt.BaseGrowth("incense", 20);
    }
    if (Owns("wax") && IsEven(sword.resultStreak)) {
        receipt.Flat("wax", 150);
    }
    if (Owns("collar") && inFever) {
        receipt.Multiply("collar", 1.05);
    }
    // Comes after the relics that add grades, so that milestones reached through them count in the
    // same blow.
    PassMilestones();
}

/// Milestones are marked with or without "idol", so that buying it later pays nothing for those already passed.
void Blow::PassMilestones() {
    auto passed = static_cast<std::uint32_t>(effects.milestones);
    // Grade 9 gives 9 / 4 = 2, so milestones 0 and 1 are reached. The limit is the number of bits,
    // because a shift by the full width or more is undefined.
    const int reached = std::min(sword.grade / kGradesPerMilestone, std::numeric_limits<std::uint32_t>::digits);
    for (int milestone = 0; milestone < reached; ++milestone) {
        const std::uint32_t bit = std::uint32_t{1} << milestone;
        // Going from grade 7 to 12 pays twice, for grades 8 and 12, as the bit for grade 4 is
        // already set. Bits are never cleared here, so losing a grade and regaining it pays
        // nothing.
        if (Owns("idol") && (passed & bit) == 0) {
            receipt.Multiply("idol", 1.15);
        }
        passed |= bit;
    }
    effects.milestones = static_cast<int>(passed);
}

/// Echo dust repeats the first gain of gold in this blow, and "mirror" the last.
void Blow::RepeatGains() {
    const bool mirrored = Owns("mirror") && IsEven(sword.resultStreak);
    if (!dusted && !mirrored) {
        return;
    }
    double firstGain = 0;
    double lastGain = 0;
    for (const RodedProc& proc : effects.procs) {
        if (RodedEconomy::IsValueProc(proc)) {
            lastGain = proc.after - proc.before;
            // Keeps the first gain above zero: gains of 100, 180 and 50 give a first of 100 and a
            // last of 50.
            firstGain = firstGain > 0 ? firstGain : lastGain;
        }
    }
    // Both gains were read before either is paid, so "mirror" does not repeat what the echo dust
    // adds. A last change that was a loss pays nothing.
    if (dusted && firstGain > 0) {
        receipt.Flat("echodust", firstGain);
    }
    if (mirrored && lastGain > 0) {
        receipt.Flat("mirror", lastGain);
    }
}

}  // namespace Quorvane
