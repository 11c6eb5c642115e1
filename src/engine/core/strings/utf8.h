#pragma once

#include <string>
#include <string_view>

/// All text is UTF-8. Where the game speaks of a length or an index, it counts characters, not bytes.
/// Malformed bytes read as U+FFFD.
namespace Engine::Utf8 {

/// Decodes the first character of `text`, which must not be empty, and removes it from the view.
char32_t Take(std::string_view& text);

void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);

int Length(std::string_view text);

/// The first `count` characters, or all of them when there are fewer.
std::string_view Prefix(std::string_view text, int count);

bool IsSpace(char32_t character);

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);

inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// These two fold ASCII letters only.
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
std::string ToLower(std::string_view text);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Engine::Utf8
