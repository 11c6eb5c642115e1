#include "model/run/strike_memory.h"

#include <stdexcept>
#include <utility>

#include "engine/core/data/record.h"
#include "engine/core/time.h"
#include "model/rules/fever.h"
#include "model/rules/protection.h"
#include "model/run/campaign.h"

namespace Quorvane {
namespace {

constexpr int kRevisionWithGold = 3;
constexpr int kRevisionWithChargeGrant = 4;

/// The fields that every revision has, from the run to the shared state or back.
template <class From, class To>
void CopyCounters(const From& from, To& to) {
    to.inheritGrade = from.inheritGrade;
    to.inheritFlat = from.inheritFlat;
    to.inheritSuccess = from.inheritSuccess;
    to.brokenSwords = from.brokenSwords;
    to.damageEvents = from.damageEvents;
    to.holdEvents = from.holdEvents;
    to.greatEvents = from.greatEvents;
    to.feverEvents = from.feverEvents;
    to.funeralClaims = from.funeralClaims;
    to.funeralPending = from.funeralPending;
    to.ossuarySuccessTickets = from.ossuarySuccessTickets;
    to.mourningGreatTickets = from.mourningGreatTickets;
}

/// The fields that came with `kRevisionWithGold`.
template <class From, class To>
void CopyBreakRewards(const From& from, To& to) {
    to.breakGoldEarned = from.breakGoldEarned;
    to.inheritCharge = from.inheritCharge;
    to.ossuaryTickets = from.ossuaryTickets.empty() ? std::vector<int>(kOutcomeCount) : from.ossuaryTickets;
}

bool IsCharge(int charge) {
    return charge >= 0 && charge <= RodedSwordEffects::kFullCharge;
}

std::optional<RodedStrikeSharedState> ParseShared(std::string_view text) {
    try {
        auto shared = FromJson<RodedStrikeSharedState>(text);
        return shared.IsSound() ? std::optional(std::move(shared)) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

RodedStrikeSharedState RodedStrikeSharedState::Capture(const RodedCampaign& run) {
    RodedStrikeSharedState shared;
    shared.revision = kRevisionWithChargeGrant;
    shared.inheritanceChargeGrant = run.inheritanceChargeGrant;
    CopyCounters(run, shared);
    CopyBreakRewards(run, shared);
    return shared;
}

void RodedStrikeSharedState::Restore(RodedCampaign& run) const {
    run.inheritanceChargeGrant = revision >= kRevisionWithChargeGrant ? inheritanceChargeGrant : 0;
    if (revision >= kRevisionWithGold) {
        const double gold = GoldToReturn(run);
        run.wallet = std::max(0.0, run.wallet - gold);
        run.Record.goldEarned = std::max(0.0, run.Record.goldEarned - gold);
        CopyBreakRewards(*this, run);
    }
    CopyCounters(*this, run);
}

double RodedStrikeSharedState::GoldToReturn(const RodedCampaign& run) const {
    return std::max(0.0, run.breakGoldEarned - breakGoldEarned);
}

bool RodedStrikeSharedState::IsSound() const {
    const bool ticketsSound = (ossuaryTickets.empty() || std::ssize(ossuaryTickets) == kOutcomeCount) &&
                              std::ranges::all_of(ossuaryTickets, [](int tickets) { return tickets >= 0; });
    return ticketsSound && IsCharge(inheritCharge) && IsCharge(inheritanceChargeGrant) && std::isfinite(inheritFlat) &&
           std::isfinite(breakGoldEarned) && breakGoldEarned >= 0;
}

RodedStrikeMemory::RodedStrikeMemory(RodedSavedSword snapshot, bool insured, int grudge)
    : before(std::move(snapshot)), capturedAt(Time::Now()), insured(insured), grudge(grudge) {}

RodedStrikeMemory::RodedStrikeMemory(RodedSavedSword snapshot, const RodedCampaign& run)
    : RodedStrikeMemory(std::move(snapshot), run.insured, run.grudgeTickets) {
    shared = RodedStrikeSharedState::Capture(run);
    before.effects.sharedUndo = ToJson(*shared);
}

std::optional<RodedStrikeMemory> RodedStrikeMemory::Import(const RodedSavedMemory& saved) {
    RodedStrikeMemory memory(saved.before, saved.insured, saved.grudge);
    if (const std::string& text = saved.before.effects.sharedUndo; !text.empty()) {
        memory.shared = ParseShared(text);
        if (!memory.shared) {
            return std::nullopt;
        }
    }
    return memory;
}

RodedSavedSword RodedStrikeMemory::ExportBefore(const SwordState* sword) const {
    RodedSavedSword copy = before;
    copy.feverRemaining = std::max(0.0f, copy.feverRemaining - (Time::Now() - capturedAt));
    if (sword) {
        copy.noviceReachedFive = copy.noviceReachedFive || RodedNoviceProtection::HasReachedFive(*sword);
        copy.noviceRewindUsed = copy.noviceRewindUsed || sword->noviceRewindUsed;
        copy.noviceRewindPending = sword->noviceRewindPending && !copy.noviceRewindUsed;
        copy.adReforgeUsed = copy.adReforgeUsed || sword->adReforgeUsed;
        copy.adReforgeOffered = copy.adReforgeOffered || sword->adReforgeOffered || copy.adReforgeUsed;
    }
    return copy;
}

bool RodedStrikeMemory::CanRestore(const RodedCampaign& run) const {
    return !shared || shared->revision < kRevisionWithGold || run.wallet >= shared->GoldToReturn(run);
}

void RodedStrikeMemory::Restore(SwordState& sword, RodedCampaign& run, float now) const {
    if (!CanRestore(run)) {
        throw std::logic_error("The reversible gold reward has been spent.");
    }
    ExportBefore(&sword).Apply(sword);
    RodedReworkRules::Expire(sword.effects, now);
    sword.effects.sharedUndo.clear();
    sword.rewindNextStrikeProtected = true;

    run.insured = insured;
    run.grudgeTickets = grudge;
    if (shared) {
        shared->Restore(run);
    }
}

}  // namespace Quorvane
