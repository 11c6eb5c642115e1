#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/rich_text.h"

namespace Engine {

class Typeface;

struct PlacedCharacter : StyledCharacter {
    /// The pen on the baseline, from the top left of the block with y down.
    Vector2 pen;
    float advance = 0;
};

/// A text broken into lines, with a place for every character. It needs no glyph pictures and no graphics device.
/// Lines break after spaces and between Chinese, Japanese and Korean characters, but never so that a closing mark
/// begins a line or an opening mark ends one. A word wider than the line is split.
struct TextLayout {
    TextLayout() = default;
    TextLayout(const Typeface& typeface, std::string_view text, const TextFormat& format);

    /// The pen before the character at `index` of the source text, or after the last one.
    Vector2 PenAt(int index) const;

    /// The text without its tags.
    std::string PlainText() const;

    std::vector<PlacedCharacter> characters;

    /// As wide as the longest line. An empty text is one line high.
    Vector2 size;
    int lineCount = 0;
};

/// Whether the character belongs to a script of full-width characters that is written without spaces.
bool IsCjk(char32_t character);

}  // namespace Engine
