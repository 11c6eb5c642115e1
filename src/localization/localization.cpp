/*
 * Looks up display text by key: first in the language pack, then in the base tables, then the
 * caller's fallback or the key itself. The tables are loaded together on first use, by Ensure,
 * which lookups reach through Loaded. Formatted text goes through templates that are cached by
 * key. When the language code changes, the templates are dropped, the version rises and the event
 * is raised, in that order.
 */
#include "localization/localization.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/data/record.h"
#include "engine/core/io/preferences.h"
#include "engine/core/log.h"
#include "localization/string_tables.h"
#include "localization/text_template.h"

namespace Quorvane::RodedLocalization {
namespace {

constexpr std::string_view kDefaultLanguageName = "简体中文";
constexpr std::string_view kKorean = "ko";
constexpr std::array<std::string_view, 4> kCjkLanguages{"ko", "ja", "zh-CN", "zh-TW"};
constexpr float kCjkCharactersPerSecond = 29;
constexpr float kAlphabetCharactersPerSecond = 48;

/// Lets a key be looked up without being copied into a string.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;  // NOLINT(readability-identifier-naming)
};

template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

template <class Value>
const Value* Find(const TextMap<Value>& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// Lookups hand out pointers and references into these containers. They stay valid while more
// elements are added, because unordered containers do not move their elements, and they end with
// Reset.
struct State {
    TextMap<Entry> entries;
    // Points into `entries`, in the order in which each key first appeared.
    std::vector<const Entry*> entriesInOrder;
    // By language code, then by key. An empty optional is a row that has no text.
    TextMap<TextMap<std::optional<std::string>>> translations;
    std::vector<RodedLanguageInfo> languages{{std::string(DefaultLanguage), std::string(kDefaultLanguageName)}};
    std::string languageCode{DefaultLanguage};
    TextMap<Template> templates;

    // Fallbacks and keys that stood in for a missing text. The caller's own may be a temporary.
    std::unordered_set<std::string, TextHash, std::equal_to<>> standIns;

    int version = 1;
};

std::optional<State> state;
Event<> changed;

/// None when the file is missing. One that is malformed is logged and reads as empty.
template <class Table>
std::optional<Table> ReadTable(std::string_view path) {
    const std::optional<std::string> text = Resources::ReadFile(fmt::format("{}.json", path));
    if (!text) {
        return std::nullopt;
    }
    Table table;
    Guarded(path, [&] { table = FromJson<Table>(*text); });
    return table;
}

// Tables are laid over each other: a row with a known key replaces the earlier text but keeps its
// place in the order. As the menu table is loaded second, its rows win over the main table's.
bool LoadBaseTable(std::string_view path) {
    std::optional<Pack> table = ReadTable<Pack>(path);
    if (!table) {
        return false;
    }
    for (const Entry& row : table->entries) {
        if (row.key.empty()) {
            Log::Error("{}: a row has no key.", path);
        } else if (const auto [stored, isNew] = state->entries.insert_or_assign(row.key, row); isNew) {
            state->entriesInOrder.push_back(&stored->second);
        }
    }
    return true;
}

void LoadLanguagePack(std::string_view path) {
    std::optional<RodedLanguagePack> pack = ReadTable<RodedLanguagePack>(path);
    // A pack is taken only when the code inside it is DefaultLanguage; the file's path does not
    // decide this.
    if (!pack || pack->code != DefaultLanguage || !pack->entries) {
        return;
    }
    auto& texts = state->translations[pack->code];
    for (RodedLanguageTranslation& row : *pack->entries) {
        texts[row.key] = std::move(row.text);
    }
}

State& Loaded() {
    Ensure();
    return *state;
}

const std::string* Lookup(std::string_view key) {
    const auto* pack = Find(Loaded().translations, LanguageCode());
    // A key whose text is absent in the pack falls through to the base row, but an empty string
    // counts as a text and is returned. Loaded() above has filled the state, so the code below can
    // use it directly.
    if (const auto* text = pack ? Find(*pack, key) : nullptr; text && *text) {
        return &**text;
    }
    const Entry* row = Find(state->entries, key);
    if (!row) {
        return nullptr;
    }
    // IsEnglish holds for every code but "ko", so a text missing from the pack comes from `en`
    // even when the language is Chinese. If that column is absent too, the result is null and `ko`
    // is not tried.
    const std::optional<std::string>& text = IsEnglish() ? row->en : row->ko;
    return text ? &*text : nullptr;
}

const std::string& StandIn(std::string_view text) {
    const auto found = state->standIns.find(text);
    return found != state->standIns.end() ? *found : *state->standIns.emplace(text).first;
}

const Template& TemplateFor(std::string_view key) {
    if (const Template* prepared = Find(Loaded().templates, key)) {
        return *prepared;
    }
    const Entry* row = Find(state->entries, key);
    // The template gets the row's `ko` text besides the shown one, or an empty string when the row
    // has none. A key without a row uses its displayed text for both.
    const std::string nameSource = row ? row->ko.value_or("") : T(key);
    return state->templates.emplace(key, Template(T(key), nameSource)).first->second;
}

}  // namespace

const std::string& T(std::string_view key, std::optional<std::string_view> fallback) {
    const std::string* text = Lookup(key);
    return text ? *text : StandIn(fallback.value_or(key));
}

std::string F(std::string_view key, std::span<const Argument> values) {
    return TemplateFor(key).Fill(values);
}

std::optional<std::string> KeyForKorean(std::string_view value) {
    for (const Entry* row : Loaded().entriesInOrder) {
        // Of several rows with the same text the first in load order is returned. A row without
        // `ko` does not match even an empty value.
        if (row->ko == value) {
            return row->key;
        }
    }
    return std::nullopt;
}

int Version() {
    return Loaded().version;
}

Event<>& Changed() {
    return changed;
}

const std::string& LanguageCode() {
    return Loaded().languageCode;
}

std::span<const RodedLanguageInfo> Languages() {
    return Loaded().languages;
}

bool IsEnglish() {
    return LanguageCode() != kKorean;
}

bool UsesCjk() {
    return std::ranges::count(kCjkLanguages, LanguageCode()) > 0;
}

float DialogueCharactersPerSecond() {
    return UsesCjk() ? kCjkCharactersPerSecond : kAlphabetCharactersPerSecond;
}

// The argument is ignored: "ko" also resolves to DefaultLanguage.
std::string_view ResolveLanguage(std::string_view) {
    return DefaultLanguage;
}

void SetLanguage(std::string_view code, bool persist) {
    const std::string_view resolved = ResolveLanguage(code);
    // Languages() also loads the state, which the lines below dereference directly.
    if (std::ranges::count(Languages(), resolved, &RodedLanguageInfo::code) == 0) {
        return;
    }
    if (persist) {
        Preferences::SetText(PreferenceKey, resolved);
        Guarded(PreferenceKey, Preferences::Save);
    }
    if (resolved != state->languageCode) {
        state->languageCode = resolved;
        // The cached templates hold texts of the old language, so they must go before listeners
        // ask for new ones. The version rises first too, so a listener that reads it sees the new
        // number.
        state->templates.clear();
        ++state->version;
        changed.Raise();
    }
}

void ApplySteamLanguage(std::string_view) {
    Ensure();
}

void Ensure() {
    if (state) {
        return;
    }
    // Set before the tables are read, because the loaders write straight into it. It stays set
    // when a table is missing, so the load is not tried again until Reset.
    state = State();
    if (!LoadBaseTable(kMainTable)) {
        Log::Error("Quorvane localization table is missing.");
    }
    // The menu table is optional: its absence is not logged here, unlike that of the main table.
    LoadBaseTable(kMenuTable);
    LoadLanguagePack(kLanguagePack);
    Log::Info("Quorvane language: {}", state->languageCode);
}

void Reset() {
    state.reset();
    // The listeners go as well, so they must subscribe again after a reset.
    changed.Clear();
}

}  // namespace Quorvane::RodedLocalization
