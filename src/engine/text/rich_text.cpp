/*
 * Reads marked-up text from front to back and gives one styled character for each visible
 * character or inline quad. Opening tags change the reader's state, namely stacks for colour and
 * size and counters for bold and italic, and each added character takes a snapshot of it. Whatever
 * is not accepted as a tag goes through as text.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/core/strings/utf8.h"

namespace Engine {
namespace {

constexpr int kLargestSize = 1000;

std::optional<float> ParseSize(std::string_view digits) {
    int size = 0;
    // Only the leading digits are read and the rest is ignored, which lets a quad's "20 />" give
    // 20. Without digits, or with a number too large for an int, there is no size.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), size).ec != std::errc{}) {
        return std::nullopt;
    }
    return static_cast<float>(Clamp(size, 1, kLargestSize));
}

std::optional<std::string_view> After(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? std::optional(text.substr(prefix.size())) : std::nullopt;
}

// A value that could not be read leaves the stack alone and makes the whole tag ordinary text.
template <class T>
bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) {
        stack.push_back(*value);
    }
    return value.has_value();
}

template <class T>
bool Close(std::vector<T>& stack) {
    // A closing tag with nothing to close is still taken as a tag, so it vanishes from the text.
    if (!stack.empty()) {
        stack.pop_back();
    }
    return true;
}

class RichTextReader {
public:
    // The reader keeps a reference to the format and gives its characters away at the end, so it
    // serves a single `Read`.
    explicit RichTextReader(const TextFormat& format) : format(format) {}

    std::vector<StyledCharacter> Read(std::string_view text) {
        characters.reserve(text.size());
        while (!text.empty()) {
            const std::size_t end = format.richText && text.front() == '<' ? text.find('>') : std::string_view::npos;
            // When this fails, only the '<' is added and reading goes on right behind it. In
            // "<x<b>" the first try sees "x<b", but the later "<b>" is still obeyed.
            if (end != std::string_view::npos && Obey(text.substr(1, end - 1))) {
                // Moves on only after `Obey`, so a quad is recorded at the place of its '<'. In
                // "<b>a" the letter has index 3.
                index += Utf8::Length(text.substr(0, end + 1));
                text.remove_prefix(end + 1);
            } else {
                Add(Utf8::Take(text), Size());
                ++index;
            }
        }
        return std::move(characters);
    }

private:
    // False for something that is not a tag.
    bool Obey(std::string_view tag) {
        if (const auto value = After(tag, "color=")) {
            return Open(colors, Color::Parse(*value));
        }
        if (const auto value = After(tag, "size=")) {
            return Open(sizes, ParseSize(*value));
        }
        if (const auto attributes = After(tag, "quad "); attributes && format.inlineQuads) {
            AddQuad(*attributes);
            return true;
        }
        if (tag == "b" || tag == "i") {
            ++Depth(tag);
            return true;
        }
        if (tag == "/b" || tag == "/i") {
            // Counting lets equal tags nest: in "<b><b>x</b>y" the y is still bold. The floor of 0
            // keeps a stray closing tag from cancelling a later opening one.
            Depth(tag) = std::max(0, Depth(tag) - 1);
            return true;
        }
        return (tag == "/color" && Close(colors)) || (tag == "/size" && Close(sizes));
    }

    void AddQuad(std::string_view attributes) {
        constexpr std::string_view kSize = "size=";
        const std::size_t at = attributes.find(kSize);
        // A quad without a readable size is as large as the text around it.
        const auto side = at == std::string_view::npos ? std::nullopt : ParseSize(attributes.substr(at + kSize.size()));
        Add(kInlineQuad, side.value_or(Size()));
    }

    void Add(char32_t character, float size) {
        characters.push_back(
            {character, index, size, Style(), colors.empty() ? std::nullopt : std::optional(colors.back())});
    }

    int& Depth(std::string_view tag) { return tag.back() == 'b' ? boldDepth : italicDepth; }
    float Size() const { return sizes.empty() ? static_cast<float>(std::max(1, format.size)) : sizes.back(); }

    FontStyle Style() const {
        // Tags can only add to the format's style, so a bold format stays bold after a closing
        // tag.
        const bool bold = boldDepth > 0 || IsBold(format.style);
        if (italicDepth > 0 || IsItalic(format.style)) {
            return bold ? FontStyle::BoldItalic : FontStyle::Italic;
        }
        return bold ? FontStyle::Bold : FontStyle::Normal;
    }

    const TextFormat& format;
    std::vector<StyledCharacter> characters;
    std::vector<Color> colors;
    std::vector<float> sizes;
    int boldDepth = 0;
    int italicDepth = 0;
    int index = 0;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextFormat& format) {
    return RichTextReader(format).Read(text);
}

}  // namespace Engine
