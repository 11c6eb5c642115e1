#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/strings/number_format.h"
#include "quorvane.h"

namespace Quorvane {

struct RodedLanguageInfo {
    std::string code;
    std::string nativeName;
};

/// Every text that the player sees, by key. The tables load on first use. Main thread only.
/// The font to show them in is in "widgets/fonts.h".
namespace RodedLocalization {

inline constexpr std::string_view PreferenceKey = "Quorvane.Language";
inline constexpr std::string_view DefaultLanguage = "zh-CN";

/// What can stand in for a placeholder: a number or a text.
struct Argument {
    Argument(std::integral auto number) : text(std::to_string(number)) {}
    Argument(std::floating_point auto number) : text(FormatNumber(number)) {}
    Argument(const std::convertible_to<std::string_view> auto& value) : text(std::string_view(value)) {}

    std::string text;
};

/// The text of a key: from the language pack, else from the base tables, else `fallback`, else the key itself.
/// The reference is good until `Reset`.
const std::string& T(std::string_view key, std::optional<std::string_view> fallback = std::nullopt);

/// The text of a key with its placeholders, such as "{gold}", filled in. The values go in the order in which the names
/// first stand in the key's Korean text, whichever language is shown. A placeholder without a value stays as it is.
std::string F(std::string_view key, std::span<const Argument> values);

template <std::convertible_to<Argument>... Values>
std::string F(std::string_view key, const Values&... values) {
    const std::array<Argument, sizeof...(Values)> arguments{values...};
    return F(key, std::span<const Argument>(arguments));
}

/// The key of the first row with exactly this Korean text.
std::optional<std::string> KeyForKorean(std::string_view value);

/// Whoever caches a text keeps the version it was built with, and builds it again when this differs.
int Version();

/// Raised after the language, and with it `Version`, has changed.
Event<>& Changed();

const std::string& LanguageCode();
std::span<const RodedLanguageInfo> Languages();

/// Whether the base tables are read in English rather than Korean, which they are for every language but Korean.
bool IsEnglish();
bool UsesCjk();
float DialogueCharactersPerSecond();

/// The language that answers a request for `code`. The game ships in Simplified Chinese only.
std::string_view ResolveLanguage(std::string_view code);
void SetLanguage(std::string_view code, bool persist);
void SetLanguage(std::same_as<bool> auto useEnglish, bool persist) {
    SetLanguage(useEnglish ? "en" : "ko", persist);
}

/// The Steam client's language does not change the game's.
void ApplySteamLanguage(std::string_view steamLanguage);

void Ensure();

/// Unloads the tables and drops every listener.
void Reset();

}  // namespace RodedLocalization

}  // namespace Quorvane
