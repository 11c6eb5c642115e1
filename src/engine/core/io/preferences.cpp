/*
 * Mirrors one JSON file of the current profile's data folder in a map of strings. Reads and
 * changes both go through `Loaded`, which fills the map on first use and again when the data
 * folder changes. `Save` writes the whole map back in place of the file.
 */
#include "engine/core/io/preferences.h"

#include <charconv>
#include <map>
#include <optional>

#include "engine/core/data/json.h"
#include "engine/core/io/files.h"
#include "engine/core/log.h"
#include "engine/core/profile.h"

namespace Engine::Preferences {
namespace {

constexpr std::string_view kFileName = "preferences.json";

using Values = std::map<std::string, std::string, std::less<>>;

Values values;
std::optional<std::string> loadedFrom;

std::string Path() {
    return Files::Join(Profile::Current().dataFolder, kFileName);
}

void Load() {
    if (Files::Exists(Path())) {
        const JsonValue file = JsonValue::Parse(Files::Read(Path()));
        for (const JsonValue& member : file.AsObject()) {
            values[member.Key()] = member.AsString();
        }
    }
}

Values& Loaded() {
    if (loadedFrom != Profile::Current().dataFolder) {
        // Noted before the file is read, so that a bad file is logged once and not at each access.
        loadedFrom = Profile::Current().dataFolder;
        values.clear();
        Guarded(kFileName, Load);
    }
    return values;
}

}  // namespace

bool Has(std::string_view key) {
    return Loaded().contains(key);
}

int Integer(std::string_view key, int fallback) {
    const std::string text = Text(key);
    // `from_chars` leaves `value` alone when no number fits: with a fallback of 5, "abc" and
    // "99999999999" both give 5, while "12px" gives 12.
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void SetInteger(std::string_view key, int value) {
    SetText(key, std::to_string(value));
}

std::string Text(std::string_view key) {
    const auto found = Loaded().find(key);
    return found == values.end() ? std::string() : found->second;
}

void SetText(std::string_view key, std::string_view value) {
    Loaded()[std::string(key)] = value;
}

void Save() {
    JsonWriter writer(JsonWriter::Layout::Indented);
    writer.BeginObject();
    for (const auto& [key, value] : Loaded()) {
        writer.Key(key);
        writer.String(value);
    }
    writer.EndObject();
    Files::Replace(Path(), writer.Take());
}

void Reset() {
    // An unset `loadedFrom` equals no folder, so the next access clears the map.
    loadedFrom.reset();
}

}  // namespace Engine::Preferences
