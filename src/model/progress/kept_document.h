#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/save/save_store.h"
#include "model/save/write_retry.h"

namespace Quorvane {

/// A record that is kept in memory and saved when it has changed. When the save root changes, it is dropped unsaved
/// and read again. It must outlive its background writes.
template <class T>
class KeptDocument {
public:
    /// `empty` stands in for a document that cannot be read.
    explicit KeptDocument(std::string_view name, T empty = {}) : name(name), empty(std::move(empty)) {}

    const T& Get() {
        if (!record || root != RodedSaveStore::Root()) {
            Forget();
            root = RodedSaveStore::Root();
            record = RodedSaveStore::Read<T>(name).value_or(empty);
        }
        return *record;
    }

    /// The record, which from now on counts as unsaved.
    T& Change() {
        Get();
        dirty = true;
        ++revision;
        return *record;
    }

    /// Saves now. False when there are changes and they could not be saved.
    bool Flush() {
        if (Unsaved()) {
            const bool written = RodedSaveStore::Write(name, *record);
            retry.Note(written);
            dirty = !written;
        }
        return !dirty;
    }

    /// Saves in the background, unless the store is busy or the last write failed a moment ago. A change made meanwhile
    /// is left for the next save.
    void SaveDeferred() {
        // A write that has ended must tell how it went before the next is thought of.
        if (!RodedSaveStore::DeferredBusy()) {
            RodedSaveStore::FlushDeferred();
        }
        if (Unsaved() && retry.Due()) {
            RodedSaveStore::WriteDeferred(name, *record, [this, saved = revision](bool written) {
                retry.Note(written);
                if (written && revision == saved) {
                    dirty = false;
                }
            });
        }
    }

    void Forget() {
        record.reset();
        dirty = false;
        ++revision;
        retry = {};
    }

private:
    // One account's progress must never be written into another's root.
    bool Unsaved() {
        if (dirty && root != RodedSaveStore::Root()) {
            Forget();
        }
        return dirty;
    }

    std::string_view name;
    T empty;
    std::optional<T> record;
    std::string root;
    bool dirty = false;
    std::uint64_t revision = 0;
    WriteRetry retry;
};

}  // namespace Quorvane
