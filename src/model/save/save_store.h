#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data/record.h"
#include "engine/core/data/saved_record.h"
#include "quorvane.h"

namespace Quorvane {

struct RodedDiscoveries;
struct RodedSavedRun;

/// Keeps records as named, checksummed documents in the save root. It never throws: a failure gives nothing or false,
/// and is left in `LastError`. A document that could not be loaded is protected, so that nothing overwrites it.
/// At most one write runs in the background, and every read and write waits for it first. Main thread only.
namespace RodedSaveStore {

/// When this is not empty it is the root, whichever account is bound.
inline std::string TestRoot;

/// Set when a read had to fall back to a document's previous copy. The store never clears it.
inline bool Recovered = false;

/// Whether the last read of the document under the current root gave its previous copy, the current one being
/// damaged or gone: what it gave is older than what was last written.
bool ReadFromPrevious(std::string_view name);

/// The bound account's folder, else "Save" in the data folder.
const std::string& Root();
const std::string& FullRoot();

/// Nothing for a document that is missing or protected. The first run or codex that is read under a root upgrades all
/// the runs and the codex there to the current numbering of weapon forms.
template <class T>
std::optional<T> Read(std::string_view name);

/// A run or a codex must be valid and in the current numbering.
template <class T>
bool Write(std::string_view name, const T& record);

/// Is told whether the write succeeded, from `FlushDeferred`. It must not start another.
using Completion = std::function<void(bool written)>;

/// Serialises the record at once and leaves the rest to the background. False, and `completed` is never called, when
/// the write is refused or another is still running.
template <class T>
bool WriteDeferred(std::string_view name, const T& record, Completion completed = {});

/// While this is true, `FlushDeferred` would have to wait.
bool DeferredBusy();

/// Waits for the background write and completes it. False when there was one and it failed.
bool FlushDeferred();

bool IsProtected(std::string_view name);

/// The player has chosen to give the document up: it may be overwritten, and its error is forgotten.
void AllowExplicitReset(std::string_view name);

/// The oldest standing error under the current root, as "name: message", or empty.
const std::string& LastError();

/// Some document under the current root could not be written the last time that it was tried, whether now or in the
/// background: from the first failure until that document has been written after all.
bool WritesFailing();

/// Lets the background write end unheard, and forgets every error and protection. `TestRoot` stays.
void Reset();

namespace Detail {

/// Takes the record out of a payload, or throws. If it had to upgrade the record, it gives the new payload.
using Decoder = std::function<std::optional<std::string>(const JsonValue& payload)>;

/// Gives a record's payload, or nothing for one that may not be saved.
using Encoder = std::function<std::optional<std::string>()>;

bool ReadDocument(std::string_view name, const Decoder& decode);
bool WriteDocument(std::string_view name, const Encoder& encode);
bool StartWrite(std::string_view name, const Encoder& encode, Completion completed);

/// True the first time that it is asked under each root.
bool FirstWeaponRead();

/// Every document is read through here, so a member that its record forgets to list fails the build here.
template <class T>
T Decode(const JsonValue& payload) {
    static_assert(SavesEveryMember<T>());
    T record;
    RecordReader(RecordReader::Source::Saved).ReadFields(payload, record);
    return record;
}

template <class T>
std::optional<std::string> Encode(const T& record) {
    return ToJson(record);
}

std::optional<std::string> Encode(const RodedSavedRun& run);
std::optional<std::string> Encode(const RodedDiscoveries& codex);

}  // namespace Detail

template <class T>
std::optional<T> Read(std::string_view name) {
    std::optional<T> record;
    Detail::ReadDocument(name, [&](const JsonValue& payload) {
        record = Detail::Decode<T>(payload);
        return std::nullopt;
    });
    return record;
}

template <>
std::optional<RodedSavedRun> Read(std::string_view name);
template <>
std::optional<RodedDiscoveries> Read(std::string_view name);

template <class T>
bool Write(std::string_view name, const T& record) {
    return Detail::WriteDocument(name, [&] { return Detail::Encode(record); });
}

template <class T>
bool WriteDeferred(std::string_view name, const T& record, Completion completed) {
    return Detail::StartWrite(name, [&] { return Detail::Encode(record); }, std::move(completed));
}

}  // namespace RodedSaveStore

}  // namespace Quorvane
