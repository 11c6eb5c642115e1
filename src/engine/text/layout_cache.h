#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/text_layout.h"

namespace Engine {

/// Keeps the layouts of the texts in use, so that showing one again neither allocates nor measures.
class LayoutCache {
public:
    /// The layout stays where it is until the next `Trim`.
    const TextLayout& Get(const Typeface& typeface, std::string_view text, const TextFormat& format);

    /// Call once a frame. When the cache has grown large, this drops what was not asked for since the last call.
    void Trim();

    /// How many texts have had to be laid out.
    std::int64_t Misses() const { return misses; }

private:
    struct Key {
        const Typeface* typeface = nullptr;
        std::string_view text;
        TextFormat format;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// Owns the text that its key looks at.
    struct Entry {
        std::string text;
        TextLayout layout;
        std::int64_t lastUse = 0;
    };

    std::unordered_map<Key, std::unique_ptr<Entry>, KeyHash> entries;
    std::int64_t period = 0;
    std::int64_t misses = 0;
};

}  // namespace Engine
