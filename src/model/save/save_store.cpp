/*
 * Reads, upgrades and writes named documents, falling back to a document's previous copy when the
 * current one is missing or damaged. What is learned on the way is kept in a ledger for each full
 * root, so switching accounts switches errors and protections too. A read or a blocking write
 * first calls `FlushDeferred`, which ends the background write and books its result; `StartWrite`
 * refuses instead while one is still running. The background task touches just its own copies of
 * path and text, and ledgers change on the main thread.
 */
#include "model/save/save_store.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "engine/core/io/files.h"
#include "engine/core/io/tasks.h"
#include "engine/core/log.h"
#include "engine/core/profile.h"
#include "model/save/envelope.h"
#include "model/save/save_profile.h"
#include "model/save/save_validation.h"
#include "model/save/weapon_save_migration.h"

namespace Quorvane::RodedSaveStore {
namespace {

/// What is known of the documents under one root. The same name under another root is another document.
class Ledger {
public:
    // Filled when a document exists but no copy of it loads. Writes are refused for these names
    // until a later read loads one or `AllowExplicitReset` is called.
    std::set<std::string, std::less<>> protectedDocuments;

    /// Those whose current copy was last read damaged, until they are written again.
    std::set<std::string, std::less<>> damagedDocuments;

    /// Those that the last read gave from their previous copy.
    std::set<std::string, std::less<>> readFromPrevious;
    bool weaponsUpgraded = false;

    void SetError(std::string_view name, std::string_view message) {
        // A known document keeps its place in the list and changes its text only, so the front
        // stays the oldest standing error.
        auto error = std::ranges::find(errors, name, &Error::name);
        if (error == errors.end()) {
            error = errors.insert(error, {std::string(name), {}});
        }
        error->text = fmt::format("{}: {}", name, message);
    }

    void ClearError(std::string_view name) {
        std::erase_if(errors, [&](const Error& error) { return error.name == name; });
    }

    const std::string& FirstError() const {
        static const std::string kNone;
        return errors.empty() ? kNone : errors.front().text;
    }

    /// True when this is not the failure that was last told of the document's writes.
    bool NewWriteFailure(std::string_view name, std::string_view message) {
        const auto [told, first] = toldWriteFailures.try_emplace(std::string(name), message);
        // The exchange stores the new message while comparing the old one: failures A, A, B give
        // true, false, true.
        return first || std::exchange(told->second, std::string(message)) != message;
    }

    /// True when a failure of the document's writes had been told.
    bool WriteRecovered(std::string_view name) {
        const auto told = toldWriteFailures.find(name);
        if (told == toldWriteFailures.end()) {
            return false;
        }
        toldWriteFailures.erase(told);
        return true;
    }

    // Counts only failures that went through `Conclude`; a refused payload or a task that could
    // not start leaves an error but no entry here.
    bool WritesFailing() const { return !toldWriteFailures.empty(); }

private:
    struct Error {
        std::string name;
        std::string text;
    };

    std::vector<Error> errors;
    std::map<std::string, std::string, std::less<>> toldWriteFailures;
};

struct PendingWrite {
    // Points to the ledger of the root that the write began under, since the root may change
    // before it ends. Map nodes do not move, so the pointer holds until `Reset` clears the
    // ledgers.
    Ledger* ledger;
    std::string name;
    Completion completed;
    std::shared_ptr<std::optional<std::string>> failure;
    Task task;
};

/// A path that is worked out again only when what it comes from has changed: roots are asked for in every frame.
class DerivedPath {
public:
    template <class Derive>
    const std::string& Of(const std::string& wanted, Derive derive) {
        if (source != wanted) {
            source = wanted;
            path = derive(wanted);
        }
        return path;
    }

private:
    std::optional<std::string> source;
    std::string path;
};

std::map<std::string, Ledger> ledgers;
std::optional<PendingWrite> pending;
DerivedPath defaultRoot;
DerivedPath fullRoot;

Ledger& CurrentLedger() {
    return ledgers[FullRoot()];
}

void Report(Ledger& ledger, std::string_view logPrefix, std::string_view name, std::string_view message) {
    ledger.SetError(name, message);
    Log::Warning("{}{}: {}", logPrefix, name, message);
}

// A disk that stays full fails every write of a document in the same way, and the log would fill as fast as the
// writes are retried: a failure is told once, and again when it changes or the document has been written after all.
bool Conclude(Ledger& ledger, std::string_view logPrefix, std::string_view name,
              const std::optional<std::string>& failure) {
    if (failure) {
        ledger.SetError(name, *failure);
        if (ledger.NewWriteFailure(name, *failure)) {
            Log::Warning("{}{}: {}", logPrefix, name, *failure);
        }
    } else {
        ledger.ClearError(name);
        // A successful write replaces the damaged copy, so the next write may treat the current
        // one as sound.
        ledger.damagedDocuments.erase(std::string(name));
        if (ledger.WriteRecovered(name)) {
            Log::Info("{}{}: written again", logPrefix, name);
        }
    }
    return !failure;
}

std::optional<std::string> PayloadToWrite(std::string_view name, const Detail::Encoder& encode) {
    std::optional<std::string> payload = encode();
    if (!payload) {
        CurrentLedger().SetError(name, "Refusing to write invalid or legacy weapon form data");
    }
    return payload;
}

Current CurrentOf(std::string_view name) {
    return CurrentLedger().damagedDocuments.contains(name) ? Current::Damaged : Current::Sound;
}

void SaveUpgrade(std::string_view name, std::string payload) {
    std::optional<std::string> failure;
    try {
        // The raw documents are backed up before the upgraded payload replaces anything; if the
        // backup throws, the write is not tried.
        RodedWeaponSaveMigration::BackupRawDocuments(Root(), name);
        failure = EncodeAndWritePayload(DocumentPath(Root(), name), std::move(payload), CurrentOf(name));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        // Raised as protection, so that `ReadCopy` answers Untouchable: no further copy is tried
        // and the document becomes protected.
        throw ProtectionException("Weapon form migration could not be saved: " + *failure);
    }
    CurrentLedger().damagedDocuments.erase(std::string(name));
}

// Missing and Damaged send the reader on to the previous copy; Untouchable stops it there.
enum class Copy { Missing, Loaded, Damaged, Untouchable };

Copy ReadCopy(std::string_view name, const std::string& path, const Detail::Decoder& decode) {
    try {
        if (!Files::Exists(path)) {
            return Copy::Missing;
        }
        const JsonValue payload = JsonValue::Parse(ReadPayload(path));
        if (payload.Is(JsonValue::Kind::Null)) {
            throw std::runtime_error("Empty save");
        }
        if (std::optional<std::string> upgraded = decode(payload)) {
            SaveUpgrade(name, std::move(*upgraded));
        }
        return Copy::Loaded;
    } catch (const ProtectionException& error) {
        Report(CurrentLedger(), "Quorvane save protected: ", name, error.what());
        return Copy::Untouchable;
    } catch (const std::exception& error) {
        Report(CurrentLedger(), "Quorvane save read: ", name, error.what());
        return Copy::Damaged;
    }
}

}  // namespace

const std::string& Root() {
    if (!TestRoot.empty()) {
        return TestRoot;
    }
    if (const std::string& bound = RodedTapTapSaveProfile::ActiveRoot(); !bound.empty()) {
        return bound;
    }
    return defaultRoot.Of(Profile::Current().dataFolder, RodedTapTapSaveProfileIO::LegacyRoot);
}

const std::string& FullRoot() {
    return fullRoot.Of(Root(), Files::Absolute);
}

bool Detail::ReadDocument(std::string_view name, const Decoder& decode) {
    if (!RodedSaveValidation::ValidDocumentName(name)) {
        return false;
    }
    // A background write of this same document may be unfinished, and its result has to be booked
    // before the ledger is consulted.
    FlushDeferred();
    const std::string path = DocumentPath(Root(), name);
    const Copy current = ReadCopy(name, path, decode);
    // Noted before the previous copy is read, because an upgrade found there writes at once and
    // asks `CurrentOf` which state the current copy is in.
    if (current == Copy::Damaged) {
        CurrentLedger().damagedDocuments.emplace(name);
    } else {
        CurrentLedger().damagedDocuments.erase(std::string(name));
    }
    // With a damaged current copy and a sound previous one, `last` is Loaded and `fallBack` true:
    // the read succeeds, `Recovered` is set and the error just reported is cleared.
    const bool fallBack = current == Copy::Missing || current == Copy::Damaged;
    const Copy last = fallBack ? ReadCopy(name, path + std::string(Files::kBackupSuffix), decode) : current;
    if (last == Copy::Loaded && fallBack) {
        CurrentLedger().readFromPrevious.emplace(name);
    } else {
        CurrentLedger().readFromPrevious.erase(std::string(name));
    }
    if (last == Copy::Loaded) {
        Recovered |= fallBack;
        AllowExplicitReset(name);
    } else if (current != Copy::Missing || last != Copy::Missing) {
        // Both copies missing means a new document, which stays writable; a missing current copy
        // with a damaged previous one is protected.
        CurrentLedger().protectedDocuments.emplace(name);
    }
    return last == Copy::Loaded;
}

bool Detail::WriteDocument(std::string_view name, const Encoder& encode) {
    if (!RodedSaveValidation::ValidDocumentName(name)) {
        return false;
    }
    FlushDeferred();
    std::optional<std::string> payload = IsProtected(name) ? std::nullopt : PayloadToWrite(name, encode);
    return payload && Conclude(CurrentLedger(), "Quorvane save write: ", name,
                               EncodeAndWritePayload(DocumentPath(Root(), name), std::move(*payload), CurrentOf(name)));
}

bool Detail::StartWrite(std::string_view name, const Encoder& encode, Completion completed) {
    // `DeferredBusy` is asked before the flush, so this call never waits for a running write; a
    // finished one is concluded just below.
    if (!RodedSaveValidation::ValidDocumentName(name) || DeferredBusy() || IsProtected(name)) {
        return false;
    }
    FlushDeferred();
    std::optional<std::string> payload = PayloadToWrite(name, encode);
    if (!payload) {
        return false;
    }
    const auto failure = std::make_shared<std::optional<std::string>>();
    // Path, text and state are captured by value on the main thread, so the task does not ask for
    // a root or a ledger that may change meanwhile.
    auto write = [failure, path = DocumentPath(Root(), name), text = std::move(*payload),
                  current = CurrentOf(name)]() mutable {
        *failure = EncodeAndWritePayload(path, std::move(text), current);
    };
    try {
        pending = {&CurrentLedger(), std::string(name), std::move(completed), failure, Task::Start(std::move(write))};
    } catch (const std::exception& error) {
        CurrentLedger().SetError(name, error.what());
    }
    return pending.has_value();
}

bool Detail::FirstWeaponRead() {
    // The flag is set as it is read, so reads made during the upgrade itself get false.
    return !std::exchange(CurrentLedger().weaponsUpgraded, true);
}

bool DeferredBusy() {
    return pending && !pending->task.Done();
}

bool FlushDeferred() {
    if (!pending) {
        return true;
    }
    // Emptied before the completion runs, so a store call made from there finds nothing pending
    // and does not conclude the same write twice.
    const PendingWrite write = *std::exchange(pending, std::nullopt);
    write.task.Wait();
    const bool written = Conclude(*write.ledger, "Quorvane deferred save: ", write.name, *write.failure);
    if (write.completed) {
        Guarded("Save completion", [&] { write.completed(written); });
    }
    return written;
}

bool IsProtected(std::string_view name) {
    return CurrentLedger().protectedDocuments.contains(name);
}

void AllowExplicitReset(std::string_view name) {
    CurrentLedger().protectedDocuments.erase(std::string(name));
    CurrentLedger().ClearError(name);
}

const std::string& LastError() {
    return CurrentLedger().FirstError();
}

bool WritesFailing() {
    return CurrentLedger().WritesFailing();
}

bool ReadFromPrevious(std::string_view name) {
    return CurrentLedger().readFromPrevious.contains(name);
}

void Reset() {
    // The result is dropped without `Conclude` or the completion. Clearing the ledgers alone would
    // leave `pending` with a dangling pointer.
    if (pending) {
        pending->task.Wait();
        pending.reset();
    }
    ledgers.clear();
    Recovered = false;
}

}  // namespace Quorvane::RodedSaveStore
