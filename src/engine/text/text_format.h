#pragma once

#include <optional>

#include "engine/core/math/vector.h"

namespace Engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

constexpr bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldItalic;
}

constexpr bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldItalic;
}

/// How the lines of one text line up with each other.
enum class TextAlignment { Left, Center, Right };

/// Where a block of text stands in its rectangle, or which of its points lies on a world text's origin.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

constexpr TextAlignment AlignmentOf(TextAnchor anchor) {
    return static_cast<TextAlignment>(static_cast<int>(anchor) % 3);
}

/// The anchor's place in a box, from (0, 0) at the top left to (1, 1) at the bottom right.
constexpr Vector2 PivotOf(TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

/// Everything besides the font and the text itself that decides where its characters go.
struct TextFormat {
    /// The em, in pixels.
    int size = 14;
    FontStyle style = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::Left;
    bool richText = true;

    /// Whether a quad tag leaves room for a picture. Otherwise it is ordinary text.
    bool inlineQuads = false;
    float lineSpacing = 1;
    std::optional<float> wrapWidth;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace Engine
