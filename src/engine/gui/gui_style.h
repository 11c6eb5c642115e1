#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math/color.h"
#include "engine/core/math/shapes.h"
#include "engine/text/text_format.h"

namespace Engine {

class Font;
struct TextLayout;

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const Padding&) const = default;
};

/// How a label or a button looks. It is a plain value that is cheap to copy, and as it comes it is the style of a
/// label. Measuring works outside the GUI pass too, and costs one look-up for a text that was measured or drawn lately.
struct GuiStyle {
    /// Null stands for the engine's default font.
    std::shared_ptr<Font> font{};
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    bool richText = true;

    /// Whether text that does not fit its rectangle is cut off there.
    bool clips = false;
    Color textColor{0.9f, 0.9f, 0.9f, 1};
    Padding padding{};

    /// The style of a plain button: one centred line.
    static GuiStyle Button();

    const std::shared_ptr<Font>& FontInUse() const;
    float LineHeight() const;

    /// The room that the text needs with its padding, in whole pixels: unwrapped, and in a rectangle of a given width.
    Vector2 Measure(std::string_view text) const;
    float Height(std::string_view text, float width) const;

    /// The point on the baseline before the character at `index`, when the text is drawn in `rect`. The characters of
    /// tags count.
    Vector2 PenAt(const Rect& rect, std::string_view text, int index) const;

    /// The text as it is laid out in a rectangle of that width, good until the frame's end, and where `rect` puts it.
    const TextLayout& Layout(std::string_view text, float width) const;
    Rect Place(const TextLayout& layout, const Rect& rect) const;

    bool operator==(const GuiStyle&) const = default;
};

}  // namespace Engine
