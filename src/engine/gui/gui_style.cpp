/*
 * Measures text and places it in a rectangle, with the layouts cached in GuiContext. The other
 * text methods build on Layout, which takes the full width of the rectangle and subtracts the
 * padding itself. Measure and Height add the padding back to the size it finds.
 */
#include "engine/gui/gui_style.h"

#include "engine/gui/gui_context.h"
#include "engine/text/font.h"

namespace Engine {
namespace {

// Sums of advances land a hair above whole numbers.
float WholePixels(float length) {
    // The slack keeps 40.0004 at 40, where a bare ceil would give 41, while 40.2 still becomes 41.
    return std::ceil(length - 0.001f);
}

}  // namespace

GuiStyle GuiStyle::Button() {
    return {.alignment = TextAnchor::MiddleCenter, .wordWrap = false, .clips = true, .padding = {6, 6, 0, 0}};
}

const std::shared_ptr<Font>& GuiStyle::FontInUse() const {
    std::shared_ptr<Font>& fallback = GuiContext::Current().defaultFont;
    // The default font is fetched on first need and kept in the context until GuiPass::Reset. The
    // result may refer to this style's own member, so it must not outlive the style.
    if (!font && !fallback) {
        fallback = Font::Default();
    }
    return font ? font : fallback;
}

float GuiStyle::LineHeight() const {
    return FontInUse()->Face().LineHeight(static_cast<float>(fontSize));
}

Vector2 GuiStyle::Measure(std::string_view text) const {
    const Vector2 size = Layout(text, kInfinity).size;
    return {WholePixels(size.x) + padding.left + padding.right, WholePixels(size.y) + padding.top + padding.bottom};
}

float GuiStyle::Height(std::string_view text, float width) const {
    return WholePixels(Layout(text, width).size.y) + padding.top + padding.bottom;
}

Vector2 GuiStyle::PenAt(const Rect& rect, std::string_view text, int index) const {
    const TextLayout& layout = Layout(text, rect.width);
    return Place(layout, rect).Position() + layout.PenAt(index);
}

const TextLayout& GuiStyle::Layout(std::string_view text, float width) const {
    LayoutCache& layouts = GuiContext::Current().layouts;
    const Typeface& face = FontInUse()->Face();
    TextFormat format{.size = fontSize, .style = fontStyle, .alignment = AlignmentOf(alignment), .richText = richText};

    // Most texts fit unwrapped. They then keep one layout while their rectangle grows and shrinks.
    const TextLayout& unwrapped = layouts.Get(face, text, format);
    const float room = width - padding.left - padding.right;
    // With a width of 200 and 12 of padding, a text of 150 stays unwrapped, and one of 230 is laid
    // out again for 188. An infinite width never wraps.
    if (!wordWrap || !(unwrapped.size.x > room)) {
        return unwrapped;
    }
    format.wrapWidth = room;
    return layouts.Get(face, text, format);
}

Rect GuiStyle::Place(const TextLayout& layout, const Rect& rect) const {
    // Spare room is negative for a text that is too large: at a pivot of 0.5, 20 too many stick
    // out by 10 on either side.
    const Vector2 spare =
        rect.Size() - Vector2{padding.left + padding.right, padding.top + padding.bottom} - layout.size;
    const Vector2 pivot = PivotOf(alignment);
    return {rect.x + padding.left + spare.x * pivot.x, rect.y + padding.top + spare.y * pivot.y, layout.size.x,
            layout.size.y};
}

}  // namespace Engine
