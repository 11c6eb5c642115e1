#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/save/save_store.h"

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
        if (Unsaved() && RodedSaveStore::Write(name, *record)) {
            dirty = false;
        }
        return !dirty;
    }

    /// Saves in the background, unless the store is busy. A change made meanwhile is left for the next save.
    void SaveDeferred() {
        if (Unsaved()) {
            RodedSaveStore::WriteDeferred(name, *record, [this, saved = revision](bool written) {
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
};

}  // namespace Quorvane
