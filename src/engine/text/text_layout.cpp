/*
 * Turns text into placed characters: parsing gives styles, the typeface gives advances, line
 * breaking cuts the sequence into spans, and placing writes a pen into each character. The spans
 * view the layout's own `characters`, so that vector must not be resized once lines exist. Lines
 * are all broken before one is placed, because alignment needs the widest of them.
 */
#include "engine/text/text_layout.h"

#include <span>

#include "engine/core/strings/utf8.h"
#include "engine/text/typeface.h"

namespace Engine {
namespace {

// The em quad holds the place of an icon, which belongs to the number before it.
constexpr std::u32string_view kNeverFirst = U",.!?:;)]}%，。、！？：；）】》〉」』”’％…·～\u2001\uFFFC";
constexpr std::u32string_view kNeverLast = U"([{+×（【《〈「『“‘";

// Lets a text fit the very width that it was measured to have.
constexpr float kWrapTolerance = 0.01f;

// The air on each side of an inline quad, as a share of its side.
constexpr float kQuadMargin = 0.1f;

using Run = std::span<PlacedCharacter>;

bool IsBreakingSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\u3000' || character == U'\u200B';
}

// A line may break after a space or on either side of a CJK character, unless punctuation forbids
// it. In "你。好" the only break is before the last character. No break comes before a space, so a
// run of spaces stays with the word in front.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBreakingSpace(after) || kNeverFirst.find(after) != std::u32string_view::npos ||
        kNeverLast.find(before) != std::u32string_view::npos) {
        return false;
    }
    return IsBreakingSpace(before) || IsCjk(before) || IsCjk(after);
}

struct Line {
    Run characters;
    float width = 0;
};

// Spaces at which a line was wrapped hang over its end.
Line Wrapped(Run characters) {
    Line line{characters};
    float width = 0;
    for (const PlacedCharacter& placed : characters) {
        width += placed.advance;
        // Inner spaces count as soon as something follows them: advances of 10, 5 for a space, 10
        // and 5 for a space give 25, not 30.
        line.width = IsBreakingSpace(placed.character) ? line.width : width;
    }
    return line;
}

Line FirstLine(Run rest, float limit) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char32_t character = rest[i].character;
        if (character == U'\n') {
            // The newline belongs to the line that it ends and adds no width. Spaces in front of
            // it may have passed the limit, hence the cap.
            return {rest.first(i + 1), std::min(width, limit)};
        }
        if (i > 0 && MayBreakBetween(rest[i - 1].character, character)) {
            lastBreak = i;
        }
        width += rest[i].advance;
        // The first character is taken even if it is too wide, so every line uses up at least one
        // and `BreakLines` comes to an end.
        if (i > 0 && width > limit && !IsBreakingSpace(character)) {
            // With a wrap width of 25, letters of 10 and a space of 5, "ab cd" passes the limit at
            // the c and is cut before it, leaving a width of 20. A word with no break inside is
            // cut where it passes the limit.
            return Wrapped(rest.first(lastBreak > 0 ? lastBreak : i));
        }
    }
    return width > limit ? Wrapped(rest) : Line{rest, width};
}

std::vector<Line> BreakLines(Run rest, const TextFormat& format) {
    const float limit = format.wrapWidth.value_or(kInfinity) + kWrapTolerance;
    // Must be known before the loop uses up `rest`. Empty text gives one line and "a\n" gives two,
    // so the list is never empty, as the constructor's search for the widest line requires.
    const bool endsWithEmptyLine = rest.empty() || rest.back().character == U'\n';
    std::vector<Line> lines;
    while (!rest.empty()) {
        lines.push_back(FirstLine(rest, limit));
        rest = rest.subspan(lines.back().characters.size());
    }
    if (endsWithEmptyLine) {
        lines.emplace_back();
    }
    return lines;
}

float LargestSize(const Line& line, const TextFormat& format) {
    float largest = 0;
    for (const PlacedCharacter& placed : line.characters) {
        largest = std::max(largest, placed.size);
    }
    // A line without characters still needs a height, which comes from the format.
    return largest > 0 ? largest : static_cast<float>(format.size);
}

void Place(const Line& line, Vector2 pen) {
    for (PlacedCharacter& placed : line.characters) {
        // A quad of side 20 has an advance of 24 and its pen 2 further in, which leaves 2 on each
        // side.
        placed.pen = {pen.x + (placed.character == kInlineQuad ? placed.size * kQuadMargin : 0), pen.y};
        pen.x += placed.advance;
    }
}

}  // namespace

bool IsCjk(char32_t character) {
    const auto within = [&](char32_t first, char32_t last) { return character >= first && character <= last; };
    return within(0x2E80, 0x9FFF) || within(0xAC00, 0xD7AF) || within(0xF900, 0xFAFF) || within(0xFF00, 0xFFEF) ||
           within(0x20000, 0x3FFFF);
}

TextLayout::TextLayout(const Typeface& typeface, std::string_view text, const TextFormat& format) {
    const std::vector<StyledCharacter> parsed = ParseRichText(text, format);
    characters.reserve(parsed.size());
    for (const StyledCharacter& styled : parsed) {
        const float advance = styled.character == kInlineQuad
                                  ? styled.size * (1 + 2 * kQuadMargin)
                                  : typeface.Advance(styled.character, styled.size, styled.style);
        characters.push_back({styled, {}, advance});
    }

    const std::vector<Line> lines = BreakLines(characters, format);
    lineCount = static_cast<int>(lines.size());
    size.x = std::ranges::max(lines, {}, &Line::width).width;
    // Left, centre and right give 0, 0.5 and 1. In a block 100 wide, a centred line of 60 starts
    // at 20.
    const float indentShare = static_cast<float>(format.alignment) / 2;
    float top = 0;
    for (const Line& line : lines) {
        const float em = LargestSize(line, format);
        Place(line, {(size.x - line.width) * indentShare, top + typeface.Ascent(em)});
        // Spacing lies between lines and is not added after the last: two lines of height 20 with
        // a spacing of 1.5 start at 0 and 30 and end at 50.
        size.y = top + typeface.LineHeight(em);
        top += typeface.LineHeight(em) * format.lineSpacing;
    }
}

Vector2 TextLayout::PenAt(int index) const {
    // Indices rise through the text, which the binary search needs. An index inside a tag finds
    // the next character after it, and one past the last character gives the point behind that
    // character's advance.
    const auto next = std::ranges::lower_bound(characters, index, {}, &PlacedCharacter::index);
    if (next != characters.end()) {
        return next->pen;
    }
    return characters.empty() ? Vector2{} : characters.back().pen + Vector2{characters.back().advance, 0};
}

std::string TextLayout::PlainText() const {
    std::string text;
    // Tags are gone by now, while an inline quad appears as its placeholder character.
    for (const PlacedCharacter& placed : characters) {
        Utf8::Append(text, placed.character);
    }
    return text;
}

}  // namespace Engine
