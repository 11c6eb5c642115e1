/*
 * Reads and writes UTF-8 with the utfcpp library. `Take` is the base of decoding, counting,
 * cutting and trimming, so they agree on what one character is. It removes at least one byte per
 * call, even from malformed text, which is what ends the loops over a shrinking view. Searching,
 * lower-casing and replacing work on bytes instead.
 */
#include "engine/core/strings/utf8.h"

#include <algorithm>

#include <utf8.h>

namespace Engine::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

char32_t Take(std::string_view& text) {
    const char* next = text.data();
    try {
        const char32_t character = utf8::next(next, text.data() + text.size());
        text.remove_prefix(next - text.data());
        return character;
    } catch (const utf8::exception&) {
        // Drops a single byte and tries again from the next: the two bytes E2 82, a sequence cut
        // short, read as two replacement characters.
        text.remove_prefix(1);
        return kReplacement;
    }
}

void Append(std::string& text, char32_t character) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form, and the unchecked append would
    // write them out as malformed bytes.
    const bool valid = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
    utf8::unchecked::append(valid ? character : kReplacement, std::back_inserter(text));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters.push_back(Take(text));
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    // `utf8to16` throws on malformed input, so the trip through `Decode` and `Encode` first puts
    // replacement characters there.
    return utf8::utf8to16(Encode(Decode(text)));
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) {
        Take(text);
    }
    return length;
}

std::string_view Prefix(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        Take(rest);
    }
    // The length comes from what is left over, so the cut falls between characters. A count of
    // zero or less gives an empty view.
    return text.substr(0, text.size() - rest.size());
}

bool IsSpace(char32_t character) {
    constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (character >= 0x2000 && character <= 0x200A) || kSpaces.find(character) != std::u32string_view::npos;
}

// Walks forward once, because `Take` cannot read backwards. `first` is set at the first character
// that is no space, and `last` moves past each such character, so inner spaces stay. With nothing
// but spaces both remain null, which makes an empty view.
std::string_view Trim(std::string_view text) {
    const char* first = nullptr;
    const char* last = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        if (!IsSpace(Take(text))) {
            first = first ? first : start;
            last = text.data();
        }
    }
    return {first, last};
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // An empty `part` gives an empty range, just as a failed search does, so it is answered
    // beforehand.
    return part.empty() || !std::ranges::search(text, part, {}, LowerAscii, LowerAscii).empty();
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 without end. Inserted text goes to `result` and is not
    // searched again, so replacing "a" with "aa" ends.
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace Engine::Utf8
