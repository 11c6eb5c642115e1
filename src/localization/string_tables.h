#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/fields.h"
#include "quorvane.h"

// The string files as they are stored. A text that a row leaves out is absent, not empty, and so falls through.

namespace Quorvane {

namespace RodedLocalization {

inline constexpr std::string_view kMainTable = "Zerur/Localization/Quorvane";
inline constexpr std::string_view kMenuTable = "Zerur/Localization/Menu";
inline constexpr std::string_view kLanguagePack = "Zerur/Localization/Languages/zh-CN";

struct Entry {
    std::string key;
    std::optional<std::string> ko;
    std::optional<std::string> en;
    ENGINE_FIELDS(Entry, key, ko, en)
};

/// A base table.
struct Pack {
    std::vector<Entry> entries;
    ENGINE_FIELDS(Pack, entries)
};

}  // namespace RodedLocalization

struct RodedLanguageTranslation {
    std::string key;
    std::optional<std::string> text;
    ENGINE_FIELDS(RodedLanguageTranslation, key, text)
};

struct RodedLanguagePack {
    std::string code;
    std::string nativeName;
    std::optional<std::vector<RodedLanguageTranslation>> entries;
    ENGINE_FIELDS(RodedLanguagePack, code, nativeName, entries)
};

}  // namespace Quorvane
