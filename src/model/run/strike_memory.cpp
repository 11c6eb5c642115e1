/*
 * Holds a sword and the run's shared counters as they were before a blow, and later puts both
 * back. The shared part is copied by field name, and it also rides as JSON in the sword's
 * snapshot, from which `Import` rebuilds it. Its revision decides which fields a restore may hand
 * back and whether gold is reclaimed. A restore first asks `CanRestore`, since the gold to take
 * back must still be in the wallet.
 */
#include "model/run/strike_memory.h"

#include <stdexcept>
#include <utility>

#include "engine/core/data/record.h"
#include "engine/core/data/record_copy.h"
#include "engine/core/data/saved_record.h"
#include "engine/core/time.h"
#include "model/rules/fever.h"
#include "model/rules/protection.h"
#include "model/run/campaign.h"

namespace Quorvane {
namespace {

// From this revision on, the shared state vouches for the break gold, the inherit charge and the
// ossuary tickets.
constexpr int kRevisionWithGold = 3;
constexpr int kRevisionWithChargeGrant = 4;

static_assert(SharesFieldNames<RodedStrikeSharedState, CampaignState>({"revision"}),
              "Each field of the shared state but its revision must be a field of the run, of the same name and type.");
static_assert(SavesEveryMember<RodedStrikeSharedState>());

/// A run may hold no ticket counts, and the shared state then holds five zeros.
void FillTickets(std::vector<int>& tickets) {
    if (tickets.empty()) {
        tickets.resize(kOutcomeCount);
    }
}

bool IsCharge(int charge) {
    return charge >= 0 && charge <= RodedSwordEffects::kFullCharge;
}

std::optional<RodedStrikeSharedState> ParseShared(std::string_view text) {
    try {
        auto shared = FromJson<RodedStrikeSharedState>(text);
        // Parsing proves only the shape, so values out of range are turned away here, before they
        // can reach a run.
        return shared.IsSound() ? std::optional(std::move(shared)) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

RodedStrikeSharedState RodedStrikeSharedState::Capture(const RodedCampaign& run) {
    RodedStrikeSharedState shared;
    CopyFieldsByName(run, shared);
    // The copy by name does not supply this, and at 0 `Restore` would take a fresh capture for an
    // old one.
    shared.revision = kRevisionWithChargeGrant;
    FillTickets(shared.ossuaryTickets);
    return shared;
}

void RodedStrikeSharedState::Restore(RodedCampaign& run) const {
    RodedStrikeSharedState saved = *this;
    if (revision < kRevisionWithChargeGrant) {
        saved.inheritanceChargeGrant = 0;
    }
    if (revision >= kRevisionWithGold) {
        // This must precede the final copy, which resets `run.breakGoldEarned` and would make the
        // difference 0. With 50 at the capture and 80 now, 30 leaves both the wallet and the
        // recorded earnings.
        const double gold = GoldToReturn(run);
        run.wallet = std::max(0.0, run.wallet - gold);
        run.Record.goldEarned = std::max(0.0, run.Record.goldEarned - gold);
        FillTickets(saved.ossuaryTickets);
    } else {
        // An older memory knew nothing of these, and the run keeps them as they are.
        saved.breakGoldEarned = run.breakGoldEarned;
        saved.inheritCharge = run.inheritCharge;
        saved.ossuaryTickets = run.ossuaryTickets;
    }
    CopyFieldsByName(saved, run);
}

double RodedStrikeSharedState::GoldToReturn(const RodedCampaign& run) const {
    return std::max(0.0, run.breakGoldEarned - breakGoldEarned);
}

bool RodedStrikeSharedState::IsSound() const {
    // An empty list passes, because `Restore` either fills it with zeros or keeps the run's own.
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
        // Snapshots without the text still import, but with no run state; text that cannot be used
        // refuses the whole memory, so that a sword is never put back without its run.
        if (!memory.shared) {
            return std::nullopt;
        }
    }
    return memory;
}

RodedSavedSword RodedStrikeMemory::ExportBefore(const SwordState* sword) const {
    RodedSavedSword copy = before;
    // With 10 seconds of fever at the capture and 4 passed since, 6 remain.
    copy.feverRemaining = std::max(0.0f, copy.feverRemaining - (Time::Now() - capturedAt));
    if (sword) {
        copy.noviceReachedFive = copy.noviceReachedFive || RodedNoviceProtection::HasReachedFive(*sword);
        copy.noviceRewindUsed = copy.noviceRewindUsed || sword->noviceRewindUsed;
        // This reads the flag merged on the line above, so a rewind used on either side leaves
        // none pending.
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
    // Checked before anything changes, so a throw leaves the sword and the run as they were.
    if (!CanRestore(run)) {
        throw std::logic_error("The reversible gold reward has been spent.");
    }
    ExportBefore(&sword).Apply(sword);
    RodedReworkRules::Expire(sword.effects, now);
    // The JSON rides in the snapshot for `Import`, and the restored sword is not to carry it on.
    sword.effects.sharedUndo.clear();
    sword.rewindNextStrikeProtected = true;

    run.insured = insured;
    run.grudgeTickets = grudge;
    if (shared) {
        shared->Restore(run);
    }
}

}  // namespace Quorvane
