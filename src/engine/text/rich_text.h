#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/text/text_format.h"

namespace Engine {

/// Stands in the place of an inline quad.
inline constexpr char32_t kInlineQuad = U'\uFFFC';

/// One character with what the tags round it say.
struct StyledCharacter {
    char32_t character = 0;

    /// Its place in the source text, where the characters of tags count too.
    int index = 0;

    /// The em, or the side of an inline quad.
    float size = 0;
    FontStyle style = FontStyle::Normal;
    std::optional<Color> color;

    /// Its colour in a text of the given colour, whose alpha fades the tagged parts too.
    Color Ink(Color text) const { return color ? color->WithAlpha(color->a * text.a) : text; }
};

/// Reads <color=#RRGGBB>, <color=#RRGGBBAA>, <size=N>, <b> and <i> with their closing tags, and <quad size=N />.
/// They nest; one left open lasts to the end. Anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextFormat& format);

}  // namespace Engine
