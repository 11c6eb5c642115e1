#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data/fields.h"
#include "quorvane.h"

namespace Quorvane {

/// One run's view of the ad pass: whether the account holds it, and whether this run has spent the free reroll that
/// comes with it. It belongs to the save root under which it was made, and answers no under any other. A document that
/// it cannot make sense of stays on disk as it is. Main thread only.
class RodedAdPassStore {
public:
    static constexpr std::string_view AccountName = "adpass_account";

    struct AccountDocument {
        int schema = 0;
        bool unlocked = false;
        ENGINE_FIELDS(AccountDocument, schema, unlocked)
    };

    /// Exists only once a run's free reroll is spent.
    struct RunSpent {
        int schema = 0;
        int slot = 0;
        std::string runId;
        bool consumed = false;
        ENGINE_FIELDS(RunSpent, schema, slot, runId, consumed)
    };

    // An older layout kept the pass and the reroll for each slot. These two are read but never written.
    struct LegacyPass {
        int schema = 0;
        int slot = 0;
        bool unlocked = false;
        bool freeRerollConsumed = false;
        ENGINE_FIELDS(LegacyPass, schema, slot, unlocked, freeRerollConsumed)
    };
    struct LegacySpent {
        int schema = 0;
        int slot = 0;
        bool consumed = false;
        ENGINE_FIELDS(LegacySpent, schema, slot, consumed)
    };

    /// The id of a run that was saved before runs had one.
    static std::string LegacyRunId(int slot);

    /// Whether `runId` can name the document of a run's free reroll.
    static bool UsableRunId(std::string_view runId);

    /// Throws `std::out_of_range` for an unknown slot, and `std::invalid_argument` for an id unfit to name a document.
    RodedAdPassStore(int slot, std::string runId);
    explicit RodedAdPassStore(int slot) : RodedAdPassStore(slot, LegacyRunId(slot)) {}

    bool RootMatches() const;

    /// Whether the documents are readable. These three are cheap: they read again only after a store has written.
    bool Ready();
    bool HasPass() { return Ready() && state->unlocked; }
    bool FreeRerollAvailable() { return HasPass() && !consumed; }

    /// Why the last operation failed, for the player; empty when it did not.
    std::string LastError() const;

    bool Reload();
    bool TryUnlock();

    /// The reroll may be given only when this is true: it has then been saved as spent.
    bool TryConsumeFreeReroll();

private:
    bool LoadAccount();
    bool AdoptLegacyPasses();
    bool LoadSpent();
    bool LoadLegacySpent();

    template <class T>
    bool Save(std::string_view name, const T& document);
    bool Fail(std::string_view message);

    int slot;
    std::string runId;
    std::string boundRoot;
    std::string spentDocument;

    /// None while the documents are unusable.
    std::optional<AccountDocument> state;
    int seenRevision = 0;
    bool consumed = false;
    std::string error;
};

}  // namespace Quorvane
