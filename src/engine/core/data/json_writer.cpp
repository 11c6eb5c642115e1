/*
 * Appends JSON text as the calls arrive, working out commas, line breaks and indents from the
 * depth and two flags. Each value passes through BeginValue, which adds a separator unless a key
 * has just been written. The caller must pair the begin and end calls and write a key before each
 * member's value.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/data/json.h"
#include "engine/core/strings/utf8.h"

namespace Engine {
namespace {

constexpr std::size_t kIndent = 4;

void AppendEscaped(std::string& text, char32_t character) {
    constexpr std::u32string_view kEscaped = U"\"\\\n\r\t";
    constexpr std::string_view kLetters = "\"\\nrt";
    // The two constants run in parallel: a newline is at index 2 in both, and gives a backslash
    // and n.
    if (const std::size_t at = kEscaped.find(character); at != std::u32string_view::npos) {
        text += {'\\', kLetters[at]};
    } else if (character < ' ') {
        text += fmt::format("\\u{:04x}", static_cast<int>(character));
    } else {
        Utf8::Append(text, character);
    }
}

// Bytes of multi-byte characters fail one of the bounds whether char is signed or not, so they go
// to the decoder.
bool NeedsNoEscape(char c) {
    return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

}  // namespace

void JsonWriter::Key(std::string_view key) {
    String(key);
    text += layout == Layout::Indented ? ": " : ":";
    afterKey = true;
}

void JsonWriter::Bool(bool value) {
    BeginValue();
    text += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    WriteNumber(value);
}

void JsonWriter::Float(float value) {
    WriteNumber(value);
}

void JsonWriter::Double(double value) {
    WriteNumber(value);
}

void JsonWriter::String(std::string_view value) {
    BeginValue();
    text += '"';
    while (!value.empty()) {
        const std::size_t plain = std::find_if_not(value.begin(), value.end(), NeedsNoEscape) - value.begin();
        text += value.substr(0, plain);
        value.remove_prefix(plain);
        // Decoding mends malformed bytes, which would otherwise make the whole document unreadable.
        if (!value.empty()) {
            AppendEscaped(text, Utf8::Take(value));
        }
    }
    text += '"';
}

template <class Number>
void JsonWriter::WriteNumber(Number value) {
    // String calls BeginValue itself, so this must return before the call below, or a second
    // separator would be written.
    if (!std::isfinite(value)) {
        String(std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"));
        return;
    }
    BeginValue();
    char digits[32];
    // The shortest digits that read back exactly, at most 24 characters for a double.
    text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    text += bracket;
    ++depth;
    // BeginValue has just set this; clearing it keeps a comma from preceding the first child.
    afterValue = false;
}

void JsonWriter::Close(char bracket) {
    --depth;
    // An empty container closes on the same line, as {} or []. The depth is already lowered, so
    // the bracket aligns with the line that opened it.
    if (afterValue) {
        BreakLine();
    }
    text += bracket;
    afterValue = true;
}

void JsonWriter::BeginValue() {
    if (!afterKey && depth > 0) {
        if (afterValue) {
            text += ',';
        }
        BreakLine();
    }
    afterKey = false;
    afterValue = true;
}

void JsonWriter::BreakLine() {
    if (layout == Layout::Indented) {
        text += '\n';
        text.append(kIndent * depth, ' ');
    }
}

}  // namespace Engine
