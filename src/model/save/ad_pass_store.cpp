/*
 * Reads the account's pass and the run's spent reroll, and saves changes to either. `Reload` loads
 * the account first, adopting the old passes of the slots if there is no account document, then
 * the run's own record and, for a legacy run, the old reroll records. An unusable document empties
 * `state`, and without it `Ready` is false. Unlocking and spending reload before they decide, and
 * a counter shared by the stores tells `Ready` when to read again.
 */
#include "model/save/ad_pass_store.h"

#include <stdexcept>

#include <fmt/core.h>

#include "model/save/save_slots.h"
#include "model/save/save_store.h"
#include "model/save/save_validation.h"

namespace Quorvane {
namespace {

constexpr std::string_view kSpentPrefix = "adpass_refresh_run_";

constexpr int kAccountSchema = 1;
constexpr int kSpentSchema = 2;
constexpr int kLegacySchema = 1;

constexpr std::string_view kRootChanged = "存档已切换，请重新绑定当前存档。";
constexpr std::string_view kAccountUnusable = "通行证记录暂时不可用，原文件已保留。";
constexpr std::string_view kLegacyPassUnusable = "旧通行证记录暂时不可用，原文件已保留。";
constexpr std::string_view kMigrationFailed = "旧通行证权益暂时无法迁移，请重试。";
constexpr std::string_view kSpentUnusable = "本局免费刷新记录暂时不可用，原文件已保留。";
constexpr std::string_view kLegacySpentUnusable = "旧免费刷新记录暂时不可用，原文件已保留。";
constexpr std::string_view kUnreadable = "通行证记录暂时无法读取，请重试。";
constexpr std::string_view kUnlockFailed = "通行证保存失败，请重试。";
constexpr std::string_view kSpendFailed = "免费刷新记录保存失败，本次刷新未生效。";

/// Counts the writes of all stores, so that each knows when what it has loaded is stale.
int revision = 0;

template <class T>
struct Lookup {
    std::optional<T> document;

    /// The document is either missing or sound.
    bool usable;
};

template <class T, class Test>
Lookup<T> LookUp(std::string_view name, Test isSound) {
    const std::optional<T> document = RodedSaveStore::Read<T>(name);
    // A protected document counts as unusable even when the read gives nothing, so that it is not
    // mistaken for a missing one.
    return {document, !RodedSaveStore::IsProtected(name) && (!document || isSound(*document))};
}

Lookup<RodedAdPassStore::LegacyPass> LookUpLegacyPass(int slot) {
    return LookUp<RodedAdPassStore::LegacyPass>(fmt::format("adpass_slot_{}", slot), [&](const auto& pass) {
        // Only a holder of the pass can have spent its reroll, so a record that says otherwise is
        // unsound.
        return pass.schema == kLegacySchema && pass.slot == slot && (pass.unlocked || !pass.freeRerollConsumed);
    });
}

}  // namespace

std::string RodedAdPassStore::LegacyRunId(int slot) {
    return fmt::format("legacy_slot_{}", slot);
}

bool RodedAdPassStore::UsableRunId(std::string_view runId) {
    return !runId.empty() && RodedSaveValidation::ValidDocumentName(fmt::format("{}{}", kSpentPrefix, runId));
}

// `runId` is declared before `spentDocument` and so is set first; `this->runId` reads that member,
// not the parameter, which has been moved from.
RodedAdPassStore::RodedAdPassStore(int slot, std::string runId)
    : slot(slot),
      runId(std::move(runId)),
      boundRoot(RodedSaveStore::FullRoot()),
      spentDocument(fmt::format("{}{}", kSpentPrefix, this->runId)) {
    if (slot < 1 || slot > RodedSaveSlots::Count) {
        throw std::out_of_range("slot");
    }
    if (!UsableRunId(this->runId)) {
        throw std::invalid_argument("Invalid pass run identifier (runId)");
    }
    // A failed load does not throw: it shows in `Ready` and `LastError`.
    Reload();
}

bool RodedAdPassStore::RootMatches() const {
    return boundRoot == RodedSaveStore::FullRoot();
}

bool RodedAdPassStore::Ready() {
    return RootMatches() && (seenRevision == revision || Reload()) && state &&
           !RodedSaveStore::IsProtected(AccountName) && !RodedSaveStore::IsProtected(spentDocument);
}

std::string RodedAdPassStore::LastError() const {
    return RootMatches() ? error : std::string(kRootChanged);
}

bool RodedAdPassStore::Reload() {
    // Set before loading, so that a failed load is not repeated by each `Ready`, and a save during
    // the load can still move it on.
    seenRevision = revision;
    consumed = false;
    error.clear();
    if (!RootMatches()) {
        return Fail(kRootChanged);
    }
    try {
        // The order matters: the later steps dereference `state`, which `LoadAccount` fills.
        return LoadAccount() && LoadSpent() && (runId != LegacyRunId(slot) || LoadLegacySpent());
    } catch (const std::exception&) {
        return Fail(kUnreadable);
    }
}

bool RodedAdPassStore::TryUnlock() {
    if (!Reload()) {
        return false;
    }
    if (!state->unlocked && !Save(AccountName, AccountDocument{kAccountSchema, true})) {
        return Fail(kUnlockFailed);
    }
    state->unlocked = true;
    return true;
}

bool RodedAdPassStore::TryConsumeFreeReroll() {
    if (!Reload() || !state->unlocked || consumed) {
        return false;
    }
    consumed = Save(spentDocument, RunSpent{kSpentSchema, slot, runId, true});
    if (!consumed) {
        // Unlike `Fail`, this keeps `state`, so the reroll stays available for another try.
        error = kSpendFailed;
    }
    return consumed;
}

bool RodedAdPassStore::LoadAccount() {
    const auto [account, usable] =
        LookUp<AccountDocument>(AccountName, [](const auto& found) { return found.schema == kAccountSchema; });
    if (!usable) {
        return Fail(kAccountUnusable);
    }
    state = account;
    return state || AdoptLegacyPasses();
}

bool RodedAdPassStore::AdoptLegacyPasses() {
    state = AccountDocument{kAccountSchema, false};
    for (int other = 1; other <= RodedSaveSlots::Count; ++other) {
        const auto [pass, usable] = LookUpLegacyPass(other);
        // One unusable slot stops the adoption before anything is saved. Once an account document
        // exists the old passes are not consulted for it, so a pass missed here would stay missed.
        if (!usable) {
            return Fail(kLegacyPassUnusable);
        }
        state->unlocked |= pass && pass->unlocked;
    }
    // Without an unlocked pass nothing is written, and a later load looks through the slots again.
    return !state->unlocked || Save(AccountName, *state) || Fail(kMigrationFailed);
}

bool RodedAdPassStore::LoadSpent() {
    const auto [spent, usable] = LookUp<RunSpent>(spentDocument, [&](const RunSpent& found) {
        return found.schema == kSpentSchema && found.slot == slot && found.runId == runId && found.consumed &&
               state->unlocked;
    });
    consumed = spent.has_value();
    return usable || Fail(kSpentUnusable);
}

bool RodedAdPassStore::LoadLegacySpent() {
    const auto [pass, passUsable] = LookUpLegacyPass(slot);
    const auto [spent, spentUsable] =
        LookUp<LegacySpent>(fmt::format("adpass_refresh_used_slot_{}", slot), [&](const LegacySpent& found) {
            return found.schema == kLegacySchema && found.slot == slot && found.consumed && state->unlocked;
        });
    // Either old record can show the reroll as spent, and `|=` keeps what `LoadSpent` found.
    consumed |= spent || (pass && pass->freeRerollConsumed);
    return (passUsable && spentUsable) || Fail(kLegacySpentUnusable);
}

template <class T>
bool RodedAdPassStore::Save(std::string_view name, const T& document) {
    if (!RodedSaveStore::Write(name, document)) {
        return false;
    }
    // Other stores now hold an older number and read again, while this one already knows what it
    // wrote.
    seenRevision = ++revision;
    return true;
}

// Returns false in every case, so that a step can end in `|| Fail(...)`.
bool RodedAdPassStore::Fail(std::string_view message) {
    state.reset();
    error = message;
    return false;
}

}  // namespace Quorvane
