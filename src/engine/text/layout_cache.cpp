/*
 * Finds a layout by typeface, text and format, or makes and keeps it. Each use stamps the entry
 * with the current period, which `Trim` compares and then advances, so the age of an entry is
 * counted in calls of `Trim`.
 */
#include "engine/text/layout_cache.h"

namespace Engine {
namespace {

constexpr std::size_t kComfortableCount = 1024;

}  // namespace

std::size_t LayoutCache::KeyHash::operator()(const Key& key) const {
    const auto shape = static_cast<std::size_t>(key.format.size) * 31 +
                       static_cast<std::size_t>(TruncateToInt(key.format.wrapWidth.value_or(0))) * 8191;
    return std::hash<std::string_view>{}(key.text) ^ shape;
}

const TextLayout& LayoutCache::Get(const Typeface& typeface, std::string_view text, const TextFormat& format) {
    auto found = entries.find({&typeface, text, format});
    if (found == entries.end()) {
        auto entry = std::make_unique<Entry>(std::string(text), TextLayout(typeface, text, format));
        // The key must view the entry's own copy, because the caller's text may be gone by the
        // next lookup. The entry lives on the heap, so rehashing does not move that text.
        const Key key{&typeface, entry->text, format};
        found = entries.emplace(key, std::move(entry)).first;
        ++misses;
    }
    found->second->lastUse = period;
    return found->second->layout;
}

void LayoutCache::Trim() {
    if (entries.size() > kComfortableCount) {
        std::erase_if(entries, [&](const auto& entry) { return entry.second->lastUse != period; });
    }
    ++period;
}

}  // namespace Engine
