#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "quorvane.h"

namespace Quorvane {

/// Remembers what was worked out for a text, and for whatever else (`Detail`) went into it. Asking again allocates
/// nothing. When it is full, the oldest entry makes way.
template <class Value, class Detail = std::monostate>
class TextCache {
public:
    explicit TextCache(std::size_t capacity) : capacity(capacity) {}
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// `make()` is called on a miss. The value stays where it is until it is pushed out.
    template <class Make>
    const Value& Get(std::string_view text, const Detail& detail, Make&& make) {
        if (const auto found = index.find({text, &detail}); found != index.end()) {
            return *found->second;
        }
        const Entry& added = entries.emplace_back(std::string(text), detail, make());
        index.emplace(Key{added.text, &added.detail}, &added.value);
        if (entries.size() > capacity) {
            index.erase({entries.front().text, &entries.front().detail});
            entries.pop_front();
        }
        return added.value;
    }

    void Clear() {
        index.clear();
        entries.clear();
    }

private:
    struct Entry {
        std::string text;
        Detail detail;
        Value value;
    };

    struct Key {
        std::string_view text;
        const Detail* detail;

        /// A detail with a NaN in it equals nothing, but its entry must still be found to be pushed out.
        bool operator==(const Key& other) const {
            return text == other.text && (detail == other.detail || *detail == *other.detail);
        }
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const { return std::hash<std::string_view>{}(key.text); }
    };

    std::size_t capacity;
    std::deque<Entry> entries;
    std::unordered_map<Key, const Value*, KeyHash> index;
};

}  // namespace Quorvane
